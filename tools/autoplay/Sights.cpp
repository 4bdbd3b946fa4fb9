/*
 * Lists what is worth a picture in the current frame. CurrentSights takes the first case that
 * applies: the hot update, then the topmost known screen, then the run itself once the miner has
 * landed. AddRun reads the clock, the crowd, the falling rocks and the upgrade cards, and leaves
 * the bosses to AddBosses. Nothing is remembered between frames, so the same sight is reported
 * again for as long as it lasts, and its merit tells whether a later picture is better.
 */
#include "autoplay/Sights.h"

#include <fmt/format.h>

#include <map>

#include "autoplay/Screen.h"
#include "autoplay/Surroundings.h"
#include "data/config/ConfigManager.h"
#include "data/config/Tables.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/Dunegno.h"
#include "hotupdate/MainConfig.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;

namespace {

// Seconds.
constexpr double kPanelSettles = 0.7;
constexpr double kRocksLand = 1.6;
constexpr int kLayerClock = 15;
constexpr int kWavePeriod = 3;

constexpr float kInView = 8;  // units

// From a panel's object name to its picture. Panels without an entry are passed over.
const std::map<std::string, std::string> kScreens = {
    {"LoginPanel", "login"},
    {"StandInLoginPanel", "login-account"},
    {"MainUIPanel", "main-menu"},
    {"EnergyNotEnoughPop", "no-energy"},
    {"StandInVideoPanel", "reward-video"},
    {"SkinShopPanel", "skin-shop"},
    {"RankSelectAreaPanel", "ranking-regions"},
    {"RankListPanel", "ranking"},
    {"DeadDayMainPanel", "memorial"},
    {"GiveFlowerPanel", "memorial-offerings"},
    {"LevelTaskPop", "level-banner"},
    {"LevelTaskDesPop", "task"},
    {"RoleInfoPanel", "role-info"},
    {"AttackSettingPanel", "pause"},
    {"FightWinPanel", "win"},
    {"FightLosePanel", "lose"},
};

// Skills without an entry get no picture.
const std::map<Skill, Sight> kSkills = {
    {Skill::冲锋, {"skill-charge", 0.6}},      {Skill::砸地板, {"skill-smash", 0.6}},
    {Skill::石化光线, {"skill-petrify", 1.5}}, {Skill::召唤狗腿, {"skill-summon", 1.2}},
    {Skill::投掷, {"skill-throw", 0.5}},
};

void AddBosses(Vec2 miner, std::vector<Sight>& sights) {
    for (const Handle<AIData>& monster : AIManager::Instance->AIList) {
        if (!monster || !monster->isMiningBoss) continue;
        // Halving the vertical distance lets one limit serve both directions: a boss 3 units aside
        // and 6 up is 3 off centre and in the picture, one 5 aside is not.
        const Vec2 away = glm::abs(OnGround(monster->Position()) - miner);
        // The screen is about twice as high as it is wide.
        const float offCentre = std::max(away.x, away.y / 2);
        if (offCentre < kInView / 2) sights.push_back({fmt::format("boss-{}", monster->AIID)});
        if (!monster->isUsingSkill || !kSkills.contains(monster->skill)) continue;
        sights.push_back(kSkills.at(monster->skill));
        // The nearer to the centre, the higher the merit: -1 beats -3. A skill is listed even when
        // its boss is too far off centre for a picture of its own.
        sights.back().merit = -offCentre;
    }
}

void AddRun(std::vector<Sight>& sights) {
    const TimeBlow& director = *TimeBlow::Instance;
    const Surroundings seen = Surroundings::Read();
    const cfg::Level& level = ConfigManager::Tab().LevelConfig[Dunegno::OfScene->DungenoId];
    // The clock counts whole seconds, so this holds for many frames. Their merit is equal, and the
    // first picture stays.
    if (director.Time == kLayerClock) {
        sights.push_back({fmt::format("layer-{}-level-{}", level.LevelIdLittle, level.LevelId)});
    }
    // The head count is the merit, so a fuller wave replaces a thinner one.
    const int crowd = seen.MonstersWithin(kInView);
    if (director.Time % kWavePeriod == 0 && crowd > 0)
        sights.push_back({"wave", 0, static_cast<float>(crowd)});

    const SceneObject& warning = *PlayerMove::Instance->WarringEffect;
    // Worked out even while the warning is hidden, because the strike below takes its merit from
    // the warning's position.
    const float nearness = -glm::distance(OnGround(warning.Position()), seen.miner);
    if (warning.IsActive()) sights.push_back({"rock-warning", kPanelSettles});
    if (director.BlowEffect->IsActive()) sights.push_back({"rock-strike", kRocksLand, nearness});
    if (!director.BattleMainPanel->selectCfgList.empty()) sights.push_back({"upgrade-choice", kPanelSettles});
    AddBosses(seen.miner, sights);
}

void AddHotUpdate(const MainConfig& boot, std::vector<Sight>& sights) {
    const HotDialog dialog = boot.hotFixedPanel ? boot.hotFixedPanel->ShownDialog() : HotDialog::None;
    // A dialog panel that does not exist counts as no dialog, and the plain update screen is the
    // sight.
    if (dialog == HotDialog::None) return sights.push_back({"update"});
    sights.push_back({IsError(dialog) ? "update-error" : "update-question", kPanelSettles});
}

}  // namespace

std::vector<Sight> CurrentSights() {
    std::vector<Sight> sights;
    // While the boot object exists, neither panels nor a run are looked at.
    if (MainConfig::Instance) {
        AddHotUpdate(*MainConfig::Instance, sights);
        return sights;
    }
    std::string topScreen;
    for (const SceneObject* panel : OpenPanels()) {
        // The panels come from bottom to top, so the last match is the topmost known screen. An
        // unlisted panel above it changes nothing.
        if (kScreens.contains(panel->Name())) topScreen = kScreens.at(panel->Name());
    }
    if (!topScreen.empty()) {
        sights.push_back({topScreen, kPanelSettles});
    } else if (IsInRun() && Dunegno::OfScene && PlayerMove::Instance->isStart) {
        AddRun(sights);
    }
    return sights;
}
