/*
 * Records which skins are bought and which one is dressed. A purchase puts the skin on through
 * DressSkin, which accepts only bought ones, and dressing and undressing both end in SetDressed,
 * which sets the id, announces it and saves. The diamonds belong to UserManager and are saved
 * through it.
 */
#include "data/progression/SkinShopManager.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "app/framework/TableIds.h"
#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "data/save/LocalSetting.h"
#include "engine/core/Log.h"
#include "ui/common/PromptManager.h"

using namespace engine;

void SkinShopManager::LoadLocalSetting() {
    SkinShopInfo = LocalSetting::HasKey(SaveKey::SkinShopInfo) ? LocalSetting::Settings->SkinShopInfo.Get()
                                                               : std::make_shared<::SkinShopInfo>();
}

void SkinShopManager::SaveLocalSetting() {
    LocalSetting::Settings->SkinShopInfo = SkinShopInfo;
}

bool SkinShopManager::IsAlreadyBuy(int cfgId) const {
    // Also false while no state has been loaded.
    return SkinShopInfo && std::ranges::count(SkinShopInfo->alreadyBuySkin, cfgId) > 0;
}

bool SkinShopManager::IsDress(int cfgId) const {
    return SkinShopInfo->dressSkinId == cfgId;
}

void SkinShopManager::BuySkinShop(int cfgId) {
    const cfg::SkinShop* skin = ConfigManager::Tab().SkinShopConfig.GetOrDefault(cfgId);
    if (!skin) return Log::Error("SkinShopConfig表中不存在Id为:{0}的商品", cfgId);
    if (IsAlreadyBuy(cfgId)) return Log::Error("商品Id：{0}已被购买", cfgId);
    UserManager& user = UserManager::Instance();
    // Every check comes before the first change, so a refused purchase costs nothing. At a price
    // of 30, 30 diamonds are enough and 29 are not.
    if (user.UserInfo->diamond < skin->SkinCost)
        return PromptManager::ShowOnCommonLayer("宝石不足", PromptManager::kBriefTime);

    // Must be listed before DressSkin runs, which would otherwise refuse it as not bought.
    SkinShopInfo->alreadyBuySkin.push_back(cfgId);
    DressSkin(cfgId);
    PromptManager::ShowPrompt(LanguageID::SKIN_SHOP_BUY_SUCCESS, PromptManager::kBriefTime);
    // Taken directly and not through SubDiamond, so the save and the ResNumChange event have to
    // follow here.
    user.UserInfo->diamond -= skin->SkinCost;
    user.SaveLocalSetting();
    EventMgr::SendEvent(EventEnum::BuySkin);
    EventMgr::SendEvent(EventEnum::ResNumChange);
    SaveLocalSetting();
}

void SkinShopManager::DressSkin(int cfgId) {
    if (!IsAlreadyBuy(cfgId)) return Log::Error("尚未购买");
    SetDressed(cfgId);
}

void SkinShopManager::UnDressSkin() {
    SetDressed(SkinShopInfo::kNoSkin);
}

void SkinShopManager::SetDressed(int cfgId) {
    // Set before the event, because SkinDressView reads the id back when it is told.
    SkinShopInfo->dressSkinId = cfgId;
    EventMgr::SendEvent(EventEnum::DressSkinStateChange);
    SaveLocalSetting();
}
