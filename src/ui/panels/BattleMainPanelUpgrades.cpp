/*
 * Draws random weapon upgrades, offers them on up to three cards and applies the one that is
 * clicked. Drawn sets wait in selectCfgList, and currentIndex points at the set on the cards. A
 * choice raises the stat at once and plays the leaving clip; the end of that clip brings in the
 * next set or empties the queue. From the choice to that end cardsLeaving_ is true, which blocks
 * further clicks and keeps a new offer from cutting the clip short.
 */
#include <cmath>

#include "assets/ResLoaderManager.h"
#include "data/Amounts.h"
#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/map/ChancePool.h"
#include "dungeon/run/TimeBlow.h"
#include "engine/animation/ClipPlayer.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

namespace {

using Reward = cfg::WeaponRewardPool;

constexpr const char* kEnterClip = "SelectIn";
constexpr const char* kLeaveClip = "SelectOut";

/// By WeaponRewardStyle, from 1.
constexpr std::array kWeaponStats{&WeaponProperty::WeaponAttack, &WeaponProperty::WeaponSpeed,
                                  &WeaponProperty::WeaponWay, &WeaponProperty::WeaponModelSize,
                                  &WeaponProperty::WeaponCross};

// A flat reward adds Value1 as it is. The others add Value2 percent of the present value, rounded
// up: 25 percent of 10 is 2.5 and adds 3, while a value of 0 gains nothing.
int Increment(const Reward& reward, int value) {
    if (reward.WeaponRewardType == kFlatRewardType) return reward.Value1;
    return static_cast<int>(std::ceil(static_cast<float>(reward.Value2) / 100 * static_cast<float>(value)));
}

void Upgrade(WeaponProperty& weapon, const Reward& reward) {
    // Styles count from 1 and the array from 0, so style 1 is WeaponAttack. A style outside the
    // array leaves the weapon unchanged.
    if (reward.WeaponRewardStyle < 1 || reward.WeaponRewardStyle > std::ssize(kWeaponStats)) return;
    int& value = weapon.*kWeaponStats[reward.WeaponRewardStyle - 1];
    value = SaturatingAdd(value, Increment(reward, value));
}

/// Different rows, by their weights; fewer than `count` when the table is shorter.
std::vector<const Reward*> DrawRewards(size_t count) {
    ChancePool<const Reward*> pool;
    for (const Reward& row : ConfigManager::Tab().WeaponRewardPoolConfig.DataList()) {
        pool.AddItem(&row, row.Rate, /*refreshIfExistsAlready=*/true);
    }
    std::vector<const Reward*> drawn;
    while (drawn.size() < count) {
        const Reward* row = pool.GetItem();
        if (!row) break;
        // Taking the row out keeps it from coming twice in one set. The pool is built anew for
        // each set, so a later set may offer the same row again.
        pool.RemoveItem(row);
        drawn.push_back(row);
    }
    return drawn;
}

}  // namespace

void BattleMainPanel::BindCards() {
    Bind(selectAnim, "Select");
    Bind(select1Btn, "Select/Select1");
    Bind(select2Btn, "Select/Select2");
    Bind(select3Btn, "Select/Select3");
    select1Text = select1Btn->Object().GetInChildren<Text>();
    select2Text = select2Btn->Object().GetInChildren<Text>();
    select3Text = select3Btn->Object().GetInChildren<Text>();
    const auto cards = Cards();
    for (size_t card = 0; card < cards.size(); ++card) {
        UIExtension::AddListener(cards[card].button, this, [this, card] { Choose(card); });
    }
}

std::array<BattleMainPanel::Card, 3> BattleMainPanel::Cards() const {
    return {{{select1Btn, select1Text}, {select2Btn, select2Text}, {select3Btn, select3Text}}};
}

void BattleMainPanel::OfferUpgrades() {
    SetSelectPanel();
    // Cards that are leaving must get to their end, which brings in the next set.
    if (!cardsLeaving_ && !selectCfgList.empty()) selectAnim->Play(LoadAsset<Clip>(kEnterClip));
}

void BattleMainPanel::SetSelectPanel() {
    std::vector<const Reward*> set = DrawRewards(Cards().size());
    // Nothing could be clicked to take an empty set away.
    if (set.empty()) return;
    selectCfgList.push_back(std::move(set));
    // This shows the set at currentIndex, not the one just added: when others are waiting, the
    // cards keep their present upgrades.
    ShowCurrentSet();
}

void BattleMainPanel::ShowCurrentSet() {
    const std::vector<const Reward*>& set = selectCfgList.at(currentIndex);
    const auto cards = Cards();
    for (size_t card = 0; card < cards.size(); ++card) {
        // A set shorter than the row of cards hides the spare ones, so no click can ask for an
        // upgrade that the set lacks.
        cards[card].button->Object().SetActive(card < set.size());
        if (card < set.size()) SetSelectText(cards[card].text, *set[card]);
    }
}

void BattleMainPanel::SetSelectText(Handle<Text> text, const Reward& cfg) {
    UIExtension::SetText(text, cfg.WeaponRewardDes);
}

void BattleMainPanel::Choose(size_t card) {
    // While the cards leave, the chosen set is still the current one, and a second click would
    // apply another upgrade from it.
    if (cardsLeaving_ || selectCfgList.empty()) return;
    AddPropertyEvent(*selectCfgList.at(currentIndex).at(card));
}

void BattleMainPanel::AddPropertyEvent(const Reward& cfg) {
    Upgrade(TimeBlow::Instance->weaponProperty, cfg);
    cardsLeaving_ = true;
    selectAnim->Play(LoadAsset<Clip>(kLeaveClip), this, [this] {
        selectAnim->StopAll();
        ChangeSelectData();
    });
}

void BattleMainPanel::ChangeSelectData() {
    cardsLeaving_ = false;
    // Shown sets stay in the queue until the last is done, so the index only moves forward. With
    // two sets it goes from 0 to 1 and shows the second; the next step reaches 2, which clears the
    // queue and returns to 0.
    if (++currentIndex < std::ssize(selectCfgList)) {
        selectAnim->Play(LoadAsset<Clip>(kEnterClip));
        ShowCurrentSet();
    } else {
        currentIndex = 0;
        selectCfgList.clear();
    }
}
