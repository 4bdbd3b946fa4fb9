/*
 * Keeps the player's amounts in UserInfo. The Add and Sub methods turn a positive amount into a
 * signed step for Change, which limits the result, sends the matching event and then saves. At
 * start the state comes from the settings or from the initial values, and the daily check follows.
 */
#include "data/progression/UserManager.h"

#include "app/framework/SysDefine.h"
#include "data/Amounts.h"
#include "data/save/LocalSetting.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "ui/common/PromptManager.h"

using namespace engine;

namespace {

int Today() {
    return World::Current().GetPlatform().dayOfMonth();
}

}  // namespace

void UserManager::OnSingletonInit() {
    LoadLocalSetting();
    // Comes after the load, since it compares the day stored in UserInfo.
    CheckZeroReset();
}

void UserManager::LoadLocalSetting() {
    if (LocalSetting::HasKey(SaveKey::UserInfo)) {
        UserInfo = LocalSetting::Settings->UserInfo.Get();
        return;
    }
    // RefreshDay is today, so the check that follows has nothing to reset for a new player.
    UserInfo = std::make_shared<::UserInfo>(::UserInfo{
        .userId = 1,
        .userName = SysDefine::INIT_ROLE_NAME,
        .diamond = SysDefine::INIT_DIAMAND_NUM,
        .gold = SysDefine::INIT_GLOD_NUM,
        .energy = SysDefine::NUM_EVERYDAY_FREE_MAX_ENERGY,
        .RefreshDay = Today(),
    });
}

void UserManager::SaveLocalSetting() {
    LocalSetting::Settings->UserInfo = UserInfo;
}

void UserManager::CheckZeroReset() {
    // Any difference counts, not just a larger number, so the step from 31 to 1 resets too.
    if (Today() != UserInfo->RefreshDay) ZeroReset();
}

void UserManager::ZeroReset() {
    UserInfo->todayShareNum = 0;
    // Set and not added, so energy above this amount drops back to it.
    UserInfo->energy = SysDefine::NUM_EVERYDAY_FREE_MAX_ENERGY;
    UserInfo->RefreshDay = Today();
}

// The value is a reference into UserInfo, so the state changes at once and listeners read the new
// amount. Taking 50 from 30 gives -20, which becomes 0. The floor applies only to a negative step.
void UserManager::Change(int& value, int by, EventEnum announcement) {
    value = SaturatingAdd(value, by);
    if (by < 0) value = std::max(value, 0);
    EventMgr::SendEvent(announcement);
    SaveLocalSetting();
}

void UserManager::AddGlod(int addNum) {
    // Without this test a negative amount would turn the gain into a loss.
    if (addNum > 0) Change(UserInfo->gold, addNum, EventEnum::ResNumChange);
}

void UserManager::SubGlod(int subNum) {
    if (subNum > 0) Change(UserInfo->gold, -subNum, EventEnum::ResNumChange);
}

void UserManager::AddDiamond(int addNum) {
    if (addNum > 0) Change(UserInfo->diamond, addNum, EventEnum::ResNumChange);
}

void UserManager::SubDiamond(int subNum) {
    if (subNum > 0) Change(UserInfo->diamond, -subNum, EventEnum::ResNumChange);
}

void UserManager::AddEnergy(int addNum) {
    if (addNum > 0) Change(UserInfo->energy, addNum, EventEnum::EnergyChange);
}

void UserManager::SubEnergy(int subNum) {
    if (subNum > 0) Change(UserInfo->energy, -subNum, EventEnum::EnergyChange);
}

void UserManager::AddFlower(int flowerID, int addNum) {
    // The index operator creates the entry for a flower that the player has not held before.
    if (addNum > 0) Change(UserInfo->flowerDic[flowerID], addNum, EventEnum::FlowerNumChange);
}

void UserManager::SubFlower(int flowerID, int subNum) {
    if (subNum <= 0) return;
    // Refused as a whole, where gold would fall to zero: with 3 held, a payment of 5 leaves 3.
    if (!HasFlower(flowerID, subNum)) return Log::Error("花:{0}数量不足{1}", flowerID, subNum);
    Change(UserInfo->flowerDic[flowerID], -subNum, EventEnum::FlowerNumChange);
}

bool UserManager::HasFlower(int flowerID, int num) const {
    const int* count = UserInfo->flowerDic.Find(flowerID);
    // A flower without an entry gives false, even for a num of 0.
    return count && *count >= num;
}

int UserManager::GetFlowerNum(int flowerID) const {
    // HasFlower has proved that the entry exists, so Find can be dereferenced.
    return HasFlower(flowerID, 1) ? *UserInfo->flowerDic.Find(flowerID) : 0;
}

void UserManager::Share() {
    PromptManager::ShowOnCommonLayer("该功能暂未开放", PromptManager::kBriefTime);
    Log::Info("分享");
}
