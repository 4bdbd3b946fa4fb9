/*
 * Directs a run by comparing a one-second clock with the level's rule times. Init starts three
 * repeating jobs: the tick warns, drops rocks and spawns waves and bosses; the volley timer fires
 * the weapon; and a check on each frame copies the boss's life to the HUD and looks for the win.
 * The first two do nothing while the avatar is dead, has not started or has won. The win check
 * reads the boss bar, so the bar is part of the game's state and not just its display.
 */
#include "dungeon/run/TimeBlow.h"

#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/state/Dunegno.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "ui/common/PromptManager.h"

using namespace engine;

ENGINE_COMPONENT(TimeBlow);

namespace {

// In ticks of the run clock.
constexpr int kWarningLead = 10;
constexpr int kTideOverrun = 10;
constexpr int kRebuildPeriod = 10;

// In seconds.
constexpr float kWarningTime = 5;
constexpr float kRockDelay = 2;
constexpr float kRockDuration = 4;

constexpr int kLowestRocks = 20;
constexpr int kHighestRocks = 23;
constexpr float kBossDistance = 30;

}  // namespace

void TimeBlow::Describe(Fields& fields) {
    fields("BlowEffect", BlowEffect);
}

void TimeBlow::Init() {
    if (!Dunegno::OfScene) return;  // the player has left, and the scene lives out its last frame
    weaponProperty = ConfigManager::Instance().GetWeapon(kWeaponId);
    cfg = &ConfigManager::Tab().LevelConfig[Dunegno::OfScene->DungenoId];
    TakeHud();
    monsterIDList.assign(MonsterIds::kWaves.begin(), MonsterIds::kWaves.end());
    MountWeapon();
    // The second boss's time if the level has one, otherwise the first boss's. It is both the full
    // length of the progress bar and the earliest tick at which the level can be won.
    endTimer = static_cast<float>(cfg->LevelRule4 != kNever ? cfg->LevelRule4 : cfg->LevelRule3);
    boss1 = boss2 = nullptr;

    Every(1, [this] {
        if (IsRunning()) Tick();
    });
    volleyTimer_ = Every(VolleyWait(), [this] {
        // Set anew at each firing, so a changed WeaponSpeed is picked up without a new timer.
        volleyTimer_.SetDuration(VolleyWait());
        if (IsRunning()) FireVolley();
    });
    EachFrame([this] { WatchForWin(); });
}

bool TimeBlow::IsRunning() const {
    // Death only holds the clock: once a revive clears isDead, ticks go on from the same Time.
    return !PlayerMove::Instance->isDead && PlayerMove::Instance->isStart && !isEnd;
}

void TimeBlow::Tick() {
    ++Time;
    ++SpawnTime;
    ++MapMeshCreateTime;
    ShowProgress(static_cast<float>(Time) / endTimer);
    WarnOfHazards();
    if (Time == cfg->LevelRule1) BeginRockStrike();
    SpawnWaveIfDue();
    SpawnBossesIfDue();
    if (MapMeshCreateTime >= kRebuildPeriod) {
        MapMeshCreateTime = 0;
        MapCreate::Instance->meshSurface->Rebuild();
    }
}

void TimeBlow::WarnOfHazards() const {
    const auto warn = [this](int ruleTime, const char* text) {
        // Time grows by one a tick, so equality gives one warning per rule: a rule at tick 60 is
        // announced at tick 50.
        if (ruleTime == Time + kWarningLead) PromptManager::ShowOnCommonLayer(text, kWarningTime);
    };
    warn(cfg->LevelRule1, "警告!落石即将来袭!");
    warn(cfg->LevelRule2, "警告!兽潮即将来袭!");
    warn(cfg->LevelRule3, "警告!Boss即将来袭!");
    warn(cfg->LevelRule4, "警告!Boss即将来袭!");
}

void TimeBlow::BeginRockStrike() {
    const Handle<SceneObject> marker = PlayerMove::Instance->WarringEffect;
    marker->SetPosition(AvatarPosition());
    marker->SetActive(true);
    After(kRockDelay, [this, marker] {
        marker->SetActive(false);
        // Range leaves out its upper bound, hence the + 1: the height is a whole number from 20 to
        // 23.
        Hight = Random().Range(kLowestRocks, kHighestRocks + 1);
        BlowEffect->SetPosition({marker->Position().x, Hight, marker->Position().z});
        BlowEffect->SetActive(true);
        After(kRockDuration, [this] { BlowEffect->SetActive(false); });
    });
}

void TimeBlow::SpawnWaveIfDue() {
    // SpawnTime starts at 1 but is reset to 0, so the first wave comes a tick sooner: with a
    // produce time of 5, waves come at ticks 4, 9 and 14.
    if (static_cast<float>(SpawnTime) < cfg->LevelMonsterProduceTime) return;
    const bool inTide = cfg->LevelRule2 <= Time && Time < cfg->LevelRule + kTideOverrun;
    const int size = inTide ? cfg->LevelRule2Con1 : cfg->LevelMonsterProduceSpeed;
    for (int i = 0; i < size; ++i) {
        const int id = monsterIDList[Random().Range(0, static_cast<int>(monsterIDList.size()))];
        SpawnMonster(id, AroundAvatar(kWaveDistance));
    }
    SpawnTime = 0;
}

void TimeBlow::SpawnBossesIfDue() {
    if (Time == cfg->LevelRule3) boss1 = SpawnBoss(cfg->LevelRule3Con1);
    if (Time == cfg->LevelRule4) {
        boss2 = SpawnBoss(cfg->LevelRule4Con1);
    } else if (Time < cfg->LevelRule4 && !boss1) {
        ShowBossGroup(false);
    }
}

AIData* TimeBlow::SpawnBoss(int monsterId) {
    SceneObject& boss = SpawnMonster(monsterId, AroundAvatar(kBossDistance));
    IntroduceBoss(ConfigManager::Tab().MonsterConfig[monsterId]);
    return boss.GetInChildren<AIData>();
}

void TimeBlow::WatchForWin() {
    // The second boss takes the bar over from the first. With neither, the bar keeps its last
    // value.
    if (const Handle<AIData> boss = boss2 ? boss2 : boss1) ShowBossLife(boss->LifeShare());

    // A lost run cannot be won, but a revive takes it up again.
    const Handle<Dunegno> run = Dunegno::OfScene;
    if (isEnd || !run || run->DungenoEnd()) return;
    // The bar alone is not enough, since the first boss may have emptied it before the last one is
    // due. The tick that reaches endTimer also spawns the last boss and refills the bar, so an old
    // empty bar does not win.
    if (endTimer <= static_cast<float>(Time) && IsBossBarEmpty()) {
        isEnd = true;
        run->Win();
    }
}
