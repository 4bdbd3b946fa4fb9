/*
 * Follows one skin through the shop: refused while a single diamond is missing, bought and put on
 * at the exact price, refused a second time, and still worn after a restart.
 */
#include "data/progression/SkinShopManager.h"

#include "data/progression/ProgressionTest.h"

using namespace testing;

namespace {

using SkinShopManagerTest = ProgressionTest;

TEST_F(SkinShopManagerTest, TheExactPriceBuysAndDressesASkinOnce) {
    Launch();
    SkinShopManager& shop = SkinShopManager::Instance();
    Listen({DressSkinStateChange, BuySkin, ResNumChange});
    // With one diamond too few the purchase fails, so the skin is not owned and dressing it fails
    // too. Neither may send an event.
    User().UserInfo->diamond = ConfigManager::Tab().SkinShopConfig[2].SkinCost - 1;
    shop.BuySkinShop(2);
    shop.DressSkin(2);
    EXPECT_EQ(Prompt(), "宝石不足");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    ++User().UserInfo->diamond;
    shop.BuySkinShop(2);
    // The repeated purchase and the unknown id 77 are only logged; the three events below all
    // belong to the first purchase.
    shop.BuySkinShop(2);
    shop.BuySkinShop(77);
    EXPECT_EQ(Prompt(), ConfigManager::Instance().GetLanguageValue(9));
    EXPECT_THAT(TakeEvents(), ElementsAre(DressSkinStateChange, BuySkin, ResNumChange));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("尚未购买", "商品Id：2已被购买", HasSubstr("77")));

    Restart();
    EXPECT_EQ(User().UserInfo->diamond, 0);
    EXPECT_TRUE(SkinShopManager::Instance().IsDress(2));
    // Taking the skin off stores -1 as the worn id and leaves the list of owned skins alone.
    SkinShopManager::Instance().UnDressSkin();
    Quit();
    EXPECT_THAT(ReadSave(), HasSubstr(R"({"alreadyBuySkin":[2],"dressSkinId":-1})"));
}

}  // namespace
