#pragma once

#include <memory>

#include "app/framework/ManagerSingleton.h"
#include "data/save/Sections.h"

/// Sells weapon skins for diamonds and knows which one the miner holds.
class SkinShopManager : public ManagerSingleton<SkinShopManager> {
public:
    std::shared_ptr<::SkinShopInfo> SkinShopInfo;

    bool IsAlreadyBuy(int cfgId) const;
    bool IsDress(int cfgId) const;

    /// Buys the skin and dresses it, or prompts that the diamonds are too few.
    void BuySkinShop(int cfgId);
    void DressSkin(int cfgId);
    void UnDressSkin();

    void LoadLocalSetting();
    void SaveLocalSetting();

    void OnSingletonInit() override { LoadLocalSetting(); }

private:
    friend ManagerSingleton;
    SkinShopManager() = default;

    void SetDressed(int cfgId);
};
