/*
 * Brings the game from the login panel into a battle, fills the floor with monsters and pickups,
 * and holds it at that size frame after frame. A frame goes through PrepareFrame, RunFrame and
 * CheckFrame in that order: the first writes `events_` and mends the crowd, the second hands those
 * events to the game, the third counts what is left. The random choices made here share one seeded
 * generator, so another draw, or a draw in another place, changes all that follow.
 */
#include "bench/StressScene.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/GameManager.h"
#include "app/framework/ItemKinds.h"
#include "app/procedures/Procedures.h"
#include "bench/StressLevel.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/run/Bullet.h"
#include "dungeon/run/TimeBlow.h"
#include "dungeon/state/PropManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/LoginPanel.h"

using namespace engine;

namespace {

constexpr int kOres = 1200, kPickups = 500, kVolley = 12;
constexpr int kSparePickups = 20;  // for those that the magnet calls in one frame
constexpr int kEndless = 1'000'000;

constexpr std::array kChaserIds = {1005, 1010, 1020, 1040, 1050, 1060};
constexpr int kDiggerId = 1030;
// By whole division, so 400 chasers bring 4 diggers and fewer than 100 bring none.
constexpr int kChasersToADigger = 100;
constexpr std::array kPickupIds = {static_cast<int>(CurrencyPropType::Coin),
                                   static_cast<int>(CurrencyPropType::Gem),
                                   static_cast<int>(ExperiencePropType::SmallEnergyBall),
                                   static_cast<int>(ExperiencePropType::BigEnergyBall)};

constexpr int kWarmUpFrames = 5 * BenchGame::kFramesPerSecond;
constexpr int kRestFrames = 2 * BenchGame::kFramesPerSecond;  // at each corner, for the crowd to close in
// Within this distance of the corner on an axis, neither key of that axis is held.
constexpr float kOnCourse = 0.5f;
constexpr float kScatter = 0.3f;  // from a cell's centre

// The state alone is not enough: a monster that has nowhere to go, or whose agent is not live,
// does not count.
int CountChasers() {
    return std::ranges::count_if(AIManager::Instance->AIList, [](const Handle<AIData>& monster) {
        return monster->State == AIState::Chase && monster->agent->IsLive() && monster->agent->Destination();
    });
}

/// Neither locked above an ore nor on their way to the miner.
int CountLyingPickups() {
    return std::ranges::count_if(PropManager::Instance().PropList, [](const Handle<PropBase>& pickup) {
        return pickup && pickup->IsCanPickUp() && pickup->Position() == pickup->Object().Position();
    });
}

// Reaches through PlayerMove::Instance, so the battle must have started.
void EquipMiner() {
    PlayerProperty& miner = *PlayerMove::Instance->playerProperty;
    miner.HP = miner.MaxHP = kEndless;
    miner.EnergyMax = kEndless;  // no bursts, which would hurry him off his round
    TimeBlow::Instance->weaponProperty.WeaponWay = kVolley;
}

/// Those that have been dug out since the last frame too.
void HealMonsters() {
    for (const Handle<AIData>& monster : AIManager::Instance->AIList)
        monster->property->MonsterLife = kEndless;
}

void Require(int count, int least, std::string_view what) {
    if (count < least) throw std::runtime_error(fmt::format("the stress scene has only {} {}", count, what));
}

}  // namespace

StressScene::StressScene(int chasers)
    : game_(StressLevel::Sources()),
      chasers_(chasers),
      openCells_(StressLevel::OpenCells()),
      round_(StressLevel::Round()) {
    game_.RunUntil([] { return PanelManager::Get<LoginPanel>(); });
    GameManager::Procedure->ChangeProcedure<ProcedureBattle>();
    game_.RunUntil([] { return PlayerMove::Instance && PlayerMove::Instance->isStart; });
    EquipMiner();
    SpawnMonsters();
    // CheckFrame stays out of the warm-up, so a crowd that is still gathering neither throws nor
    // lowers the recorded minimums.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        PrepareFrame();
        RunFrame();
    }
    // The count is dropped on purpose: the call moves `lastBulletId_` past the warm-up's bullets,
    // which would otherwise pass for a new volley.
    CountNewBullets();
}

void StressScene::SpawnMonsters() {
    // The ids are dealt in turn: of 400 chasers, the first four ids get 67 each and the last two
    // 66.
    for (int i = 0; i < chasers_; ++i) SpawnMonster(kChaserIds[i % kChaserIds.size()], AnyOpenPoint());
    for (int i = 0; i < chasers_ / kChasersToADigger; ++i) SpawnMonster(kDiggerId, AnyOpenPoint());
}

Vec3 StressScene::AnyOpenPoint() {
    const Vec3 cell = openCells_[random_.Range(0, static_cast<int>(openCells_.size()))];
    // Flattened on to the ground, the offset is at most 0.3 long.
    return cell + ProjectOnPlane(random_.InsideUnitSphere(), kUp) * kScatter;
}

void StressScene::PrepareFrame() {
    Steer();
    HealMonsters();
    ReplacePickups();
}

void StressScene::Steer() {
    // The counter falls on every call. A rest of N frames gives N calls with no way to go, the
    // last of which leaves it at 0; the next call walks again and leaves it at -1.
    const Vec3 way = restFrames_-- > 0 ? Vec3(0) : round_[nextCorner_] - AvatarPosition();
    events_.clear();
    Hold(Key::Right, way.x > kOnCourse);
    Hold(Key::Left, way.x < -kOnCourse);
    Hold(Key::Up, way.z > kOnCourse);
    Hold(Key::Down, way.z < -kOnCourse);
    // During a rest the way is zero and would pass for an arrival, so without the test of the
    // counter the corners would be skipped.
    if (restFrames_ < 0 && std::max(std::abs(way.x), std::abs(way.z)) <= kOnCourse) {
        nextCorner_ = (nextCorner_ + 1) % round_.size();
        restFrames_ = kRestFrames;
    }
}

void StressScene::Hold(Key key, bool held) {
    // A key held over many frames gives one KeyDown, and one KeyUp when it is let go.
    if (held == Input::Current().IsHeld(key)) return;
    events_.push_back({.type = held ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = key});
}

void StressScene::ReplacePickups() {
    // Fills up to 520, so 20 may leave the floor during the frame before CheckFrame finds fewer
    // than 500.
    for (int lying = CountLyingPickups(); lying < kPickups + kSparePickups;) {
        const Vec3 point = AnyOpenPoint();
        // A point within the miner's range is drawn again and not counted, so some open point must
        // lie outside it or the loop would not end.
        if (PlayerMove::Instance->CheckInRange(point)) continue;
        DropPickup(kPickupIds[random_.Range(0, static_cast<int>(kPickupIds.size()))], point);
        ++lying;
    }
}

int StressScene::CountNewBullets() {
    // Compared with the id from before the loop, because the roots need not come in order: after
    // 40, both 43 and 41 are new, though 43 has already raised `lastBulletId_`.
    const int known = lastBulletId_;
    int count = 0;
    for (SceneObject* root : SceneGraph::Current().Roots()) {
        if (root->Id() <= known || !root->Get<Bullet>()) continue;
        lastBulletId_ = std::max(lastBulletId_, root->Id());
        ++count;
    }
    return count;
}

void StressScene::CheckFrame() {
    game_.RequireSound();
    if (!PanelManager::Get<BattleMainPanel>() || Time::Delta() <= 0) {
        throw std::runtime_error("the stress scene has stopped or lost its HUD");
    }
    fewestOres_ = std::min<int>(fewestOres_, OreManager::Instance->oreDic.size());
    fewestChasers_ = std::min(fewestChasers_, CountChasers());
    fewestPickups_ = std::min(fewestPickups_, CountLyingPickups());
    Require(fewestOres_, kOres, "ores");
    Require(fewestChasers_, chasers_, "chasing monsters");
    Require(fewestPickups_, kPickups, "lying pickups");
    // A frame without new bullets is fine, but one with any must have a full volley.
    if (const int bullets = CountNewBullets()) {
        Require(bullets, kVolley, "bullets in a volley");
        ++volleys_;
    }
}

std::string StressScene::Census() const {
    // Also keeps the INT_MAX of the minimums out of the text, since volleys are counted only after
    // these have been set.
    Require(volleys_, 1, "volleys");
    return fmt::format(
        "the HUD and at least {} ores, {} chasing monsters and {} lying pickups; {} volleys of {}",
        fewestOres_, fewestChasers_, fewestPickups_, volleys_, kVolley);
}
