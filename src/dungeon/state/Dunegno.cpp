/*
 * Holds one run's state from Init to Dispose: its gains, countdown, pause and end. Gains go to the
 * run's own counters and to UserManager, and then an event tells the listeners. Win and Lose both
 * go through End, which raises the end flag, slows the game and opens the result panel after a
 * delay. Revive lowers the flag, so the same run can end again.
 */
#include "dungeon/state/Dunegno.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "app/framework/ItemKinds.h"
#include "app/framework/SysDefine.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/DungenoManager.h"
#include "dungeon/state/PropManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/FightLosePanel.h"
#include "ui/panels/FightWinPanel.h"

using namespace engine;

namespace {

constexpr int kTaskItemType = 3;

// The task award.
constexpr int kAwardCount = 20;  // of gems, and of coins
constexpr float kAwardReach = 5;
constexpr float kAwardJumpHeight = 1;
constexpr float kAwardJumpTime = 1;  // seconds

}  // namespace

void Dunegno::Init(int _dungenoId, const std::vector<int>& startItems) {
    PropManager::Instance().OnSingletonInit();
    SetDungenoEnd(false);
    ReviceNum = 0;
    DungenoId = _dungenoId;

    const cfg::Level& level = ConfigManager::Tab().LevelConfig[DungenoId];
    LevelTime = RemainTime = static_cast<float>(level.LevelTime);
    NeedFlowerID = level.LevelTask;
    NeedFlowerNum = level.LevelTaskAmount;

    for (int id : startItems) PropManager::Instance().AddInitProp(id);
    EventMgr::AddEvent(EventEnum::DungenStartTimer, {this, &Dunegno::OnDungenStartTimer});
    Timer::EachFrame(this, [this] { CountDown(); });
}

void Dunegno::Dispose() {
    PropManager::Instance().Dispose();
    // Names the same object and method as in Init, so that this handler is the one removed and the
    // event no longer reaches a disposed run.
    EventMgr::RemoveEvent(EventEnum::DungenStartTimer, {this, &Dunegno::OnDungenStartTimer});
    Expire();
}

void Dunegno::OnDungenStartTimer() {
    StartTime = true;
}

void Dunegno::CountDown() {
    // Stands still before the landing and after the end, and stops at zero.
    if (StartTime && !dungenoEnd) RemainTime = std::max(RemainTime - Time::Delta(), 0.0f);
}

void Dunegno::AddGlod(int num) {
    Glod += num;
    UserManager::Instance().AddGlod(num);
    EventMgr::SendEvent(EventEnum::DungenoResNumChange);
}

void Dunegno::AddDiamond(int num) {
    Diamond += num;
    UserManager::Instance().AddDiamond(num);
    EventMgr::SendEvent(EventEnum::DungenoResNumChange);
}

void Dunegno::AddFlower(int flowerid, int num) {
    const cfg::Item* item = ConfigManager::Tab().ItemConfig.GetOrDefault(flowerid);
    // A flower that fails this test changes nothing, neither the run's count nor the wallet.
    if (!item || item->ItemType != kTaskItemType || item->ItemId != NeedFlowerID) return;
    FlowerNum += num;
    UserManager::Instance().AddFlower(flowerid, num);
    EventMgr::SendEvent(EventEnum::DungenoResNumChange);
    CheckWin();
}

void Dunegno::CheckWin() {
    if (FlowerNum >= NeedFlowerNum) GetTaskAward();
}

void Dunegno::GetTaskAward() {
    const Vec3 avatar = PlayerMove::Instance->Object().Position();
    // Up to forty pickups, twenty gems and then twenty coins, start at the avatar and jump to
    // scattered points around it.
    for (CurrencyPropType kind : {CurrencyPropType::Gem, CurrencyPropType::Coin}) {
        for (int i = 0; i < kAwardCount; ++i) {
            SceneObject* pickup = DropPickup(static_cast<int>(kind), avatar);
            // No pickup means that the scene's run is over, so further drops would fail too and
            // the rest of the award is given up.
            if (!pickup) return;
            Tween::Jump(pickup, *pickup, ScatterAround(avatar, kAwardReach), kAwardJumpHeight, /*jumps=*/1,
                        kAwardJumpTime);
        }
    }
}

void Dunegno::Win() {
    // The first result stands: a loss during the slow-down after a win is ignored, and the
    // reverse, until a revive lowers the flag.
    if (dungenoEnd) return;
    DungenoManager::Instance().LevelWin();
    Log::Info("关卡:{0}胜利", DungenoId);
    End([] { PanelManager::Open<FightWinPanel>(); });
}

void Dunegno::Lose() {
    if (dungenoEnd) return;
    DungenoManager::Instance().LevelLose();
    Log::Info("关卡:{0}失败", DungenoId);
    End([] { PanelManager::Open<FightLosePanel>(); });
}

void Dunegno::End(Action openPanel) {
    SetDungenoEnd(true);
    Time::SetScale(SysDefine::NUM_DUN_END_TIME_SCALE);
    // The timer counts scaled time, so the real duration is converted: 2 real seconds at a scale
    // of 0.5 would be 1 game second.
    const float gameSeconds = SysDefine::NUM_DUN_END_TIME_SCALE_DURATION * SysDefine::NUM_DUN_END_TIME_SCALE;
    Timer::After(this, gameSeconds, [openPanel = std::move(openPanel)] {
        // Restored before the panel opens, so that a pause made while it opens is not undone here.
        Time::SetScale(1);
        openPanel();
    });
}

void Dunegno::SetDungenoEnd(bool value) {
    if (value == dungenoEnd) return;
    dungenoEnd = value;
    if (value) EventMgr::SendEvent(EventEnum::DungenoEnd);
}

void Dunegno::Revive() {
    Log::Info("玩家复活");
    SetDungenoEnd(false);
    // Tops the time up to the recovery minimum, but does not shorten a longer remainder.
    RemainTime = std::max(RemainTime, SysDefine::NUM_REVICE_RECOVER_TIME);
    ++ReviceNum;
    PlayerMove::Instance->ShowBoomEffect();
    PlayerMove::Instance->isDead = false;
    // The end set time going again, though a popup that was opened in the same frame still lies on top.
    if (pause) Time::SetScale(0);
}

void Dunegno::Pause() {
    if (pause) return;
    pause = true;
    Time::SetScale(0);
}

void Dunegno::Resume() {
    // Without this guard, a Resume with no Pause before it would cut short the slow motion that
    // End began.
    if (!pause) return;
    pause = false;
    Time::SetScale(1);
}
