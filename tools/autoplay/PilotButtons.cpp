/*
 * Presses the HUD's buttons for the pilot, at most one tap a call. UseProps goes through the prop
 * cells that a click would reach and taps the first whose kind IsTimeFor finds fitting;
 * ChooseUpgrade rates the offered cards by GainOf plus a random error and taps the best. Both keep
 * their timing in the Pilot's members as moments of game time and return at once while a moment
 * lies ahead, so they can be called again and again without waiting inside.
 */
#include <algorithm>

#include "app/framework/ItemKinds.h"
#include "autoplay/Hands.h"
#include "autoplay/Pilot.h"
#include "autoplay/Screen.h"
#include "data/config/FixedIds.h"
#include "data/config/Records.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/PropManager.h"
#include "engine/scene/Time.h"
#include "ui/cells/BattleItem.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

namespace {

constexpr double kPropPause = 4;         // seconds between two props
constexpr double kReadingTime = 1.5;     // seconds for the three cards
constexpr float kClose = 6, kNear = 10;  // units
constexpr int kCrowd = 6;
constexpr float kLowLife = 0.4f;
constexpr float kWhim = 0.25f;  // how far a card's appeal may be misjudged

// These are matched against WeaponRewardStyle from the config, so the numbers count, not just the
// names.
enum Style { kDamage = 1, kFireRate, kShots, kShotSize, kPierce };
// Of a gain in size or piercing, only so much ends up as damage.
constexpr float kSizeUse = 0.2f, kPierceUse = 0.25f;

/// By what share an upgrade raises the weapon's damage.
float GainOf(const cfg::WeaponRewardPool& reward) {
    // A flat reward weighs more the weaker the weapon is: Value1 of 5 on an attack of 20 gives
    // 0.25, while Value2 of 30 gives 0.3 on any weapon. The divisor is at least 1, so a property
    // of zero does not divide by zero.
    const WeaponProperty& weapon = TimeBlow::Instance->weaponProperty;
    const auto share = [&](int value) {
        return reward.WeaponRewardType == kFlatRewardType
                   ? static_cast<float>(reward.Value1) / static_cast<float>(std::max(value, 1))
                   : static_cast<float>(reward.Value2) / 100;
    };
    switch (reward.WeaponRewardStyle) {
        case kDamage: return share(weapon.WeaponAttack);
        case kFireRate: return share(weapon.WeaponSpeed);
        case kShots: return share(weapon.WeaponWay);
        case kShotSize: return share(weapon.WeaponModelSize) * kSizeUse;
        case kPierce: return share(weapon.WeaponCross) * kPierceUse;
        default: return 0;
    }
}

// The widgets count from one: index 0 is "Select1".
SceneObject* Card(size_t index) {
    return FindWidget("BattleMainPanel/Select/Select" + std::to_string(index + 1));
}

}  // namespace

void Pilot::UseProps(const Surroundings& seen) {
    // nextProp_ moves only after a tap. While no prop fits, the cells are looked at again on the
    // next call.
    if (Time::Now() < nextProp_ || PropManager::Instance().GetAllProps().empty()) return;
    for (const BattleItem* cell : Reachable<BattleItem>()) {
        if (!IsTimeFor(PropManager::Instance().GetWeaponCfgID(cell->Guid()), seen)) continue;
        nextProp_ = Time::Now() + kPropPause;
        return hands_.Tap(cell->Object());
    }
}

bool Pilot::IsTimeFor(int itemId, const Surroundings& seen) const {
    const bool bossIsClose = seen.boss && glm::distance(*seen.boss, seen.miner) < kClose;
    // A crowd is six monsters within 6 units, or three once life is below 0.4.
    const bool isPressed = seen.MonstersWithin(kClose) >= (seen.lifeShare < kLowLife ? kCrowd / 2 : kCrowd);
    switch (static_cast<CombatPropType>(itemId)) {
        case CombatPropType::NBomb:
        case CombatPropType::Sickle: return isPressed || bossIsClose;
        case CombatPropType::Blizzard: return seen.MonstersWithin(kNear) >= 2 * kCrowd || bossIsClose;
        // The first point of the route lies in rock. The test for an empty route must come first,
        // since front() needs an element.
        case CombatPropType::GiantPickaxe: return !route_.empty() && map_.IsBlocked(route_.front());
    }
    // Items of other kinds end up here and are never tapped.
    return false;
}

void Pilot::ChooseUpgrade() {
    const BattleMainPanel& hud = *PanelManager::Get<BattleMainPanel>();
    // Forgetting the moment when the cards are gone gives the next offer its full reading time.
    if (hud.selectCfgList.empty() || !IsReachable(Card(0))) return cardsRead_.reset();
    if (!cardsRead_) cardsRead_ = Time::Now() + kReadingTime;
    if (Time::Now() < *cardsRead_) return;

    std::vector<float> appeal;
    for (const cfg::WeaponRewardPool* reward : hud.selectCfgList.at(hud.currentIndex)) {
        // The error can turn a choice: a gain of 0.10 beats one of 0.25 when its draw is more than
        // 0.15 higher.
        appeal.push_back(GainOf(*reward) + random_.Range(0.0f, kWhim));
    }
    // The appeals stand in the order of the list, so the position of the highest is also the index
    // of its card.
    hands_.Tap(*Card(std::ranges::max_element(appeal) - appeal.begin()));
    cardsRead_.reset();
}
