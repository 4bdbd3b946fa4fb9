#include "data/progression/DeadDayManager.h"
#include "data/progression/ProgressionTest.h"
#include "data/progression/SkinShopManager.h"
#include "engine/scene/Template.h"

using namespace engine;
using namespace testing;

namespace {

class SceneViewsTest : public ProgressionTest {
protected:
    /// Launches with bare templates of these names, and gives an instance of `view`.
    SceneObject& LaunchWith(const std::string& view, const std::vector<std::string>& models) {
        // The overrides must be in place before the launch. The scale of 2 is a mark by which an
        // instance of such a template can be recognised.
        for (const std::string& name : models) Override("templates/" + name + ".json", R"({"scale": 2})");
        Override("templates/View.json", view);
        Launch();
        SceneObject& object = Instantiate(World::Current().Assets().Require<Template>("View"));
        // Gives the new view's components frames to start in before a test looks at them.
        RunFrames();
        return object;
    }

    static std::vector<std::string> NamesUnder(const SceneObject& node) {
        std::vector<std::string> names;
        for (const SceneObject* child : node.Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(SceneViewsTest, TheHandHoldsTheDressedSkinOrElseTheDefaultWeapon) {
    // The save says that skin 77 is owned and worn, yet the hand shows the default weapon, and the
    // skin still counts as dressed.
    WriteSave(R"({"SkinShopInfo":{"alreadyBuySkin":[77,1],"dressSkinId":77}})");
    SceneObject& miner = LaunchWith(R"({
        "SkinDressView": {"WeaponRoot": "Grip", "WeaponBindBoneRoot": "Hand", "WeaponRootPostion": [0, 0, 1]},
        "/Hand": {"position": [3, 0, 0]}, "/Grip": {}})",
                                    {"DefaultWeapon", "WeaponCrystal"});
    const SceneObject& grip = miner.Child("Hand/Grip");
    // Grip began as the view's own child and now hangs under Hand. Its offset (0, 0, 1) is added
    // to the hand's (3, 0, 0).
    EXPECT_EQ(grip.Position(), Vec3(3, 0, 1));
    EXPECT_THAT(NamesUnder(grip), ElementsAre("DefaultWeapon"));
    EXPECT_TRUE(SkinShopManager::Instance().IsDress(77));

    SkinShopManager::Instance().DressSkin(1);
    EXPECT_THAT(NamesUnder(grip), ElementsAre("WeaponCrystal"));
    // Attaching the weapon must keep the scale that its template gave it.
    EXPECT_EQ(grip.Children().at(0)->LocalScale(), Vec3(2));
    SkinShopManager::Instance().UnDressSkin();
    EXPECT_THAT(NamesUnder(grip), ElementsAre("DefaultWeapon"));
}

TEST_F(SceneViewsTest, TheMenusMinerRaisesOneWeapon) {
    SceneObject& miner = LaunchWith(R"({"base": "MainShowRole"})", {});
    // More frames give a second weapon the chance to appear, if anything were to add one late.
    RunFrames();
    const SceneObject& hand = miner.Child("Rig/Body/ArmR/Hand");
    ASSERT_THAT(NamesUnder(hand), ElementsAre("WeaponRoot"));
    EXPECT_THAT(NamesUnder(miner.Child("Rig/Body/ArmR/Hand/WeaponRoot")), ElementsAre("DefaultWeapon"));
    EXPECT_GT(hand.Position().y, miner.Child("Rig/Body/ArmR").Position().y);
}

TEST_F(SceneViewsTest, AnOfferingReplacesItsGoodAndAMissingNodeHidesOnlyItsOwn) {
    // Good 3 has no entry here. Good 4 starts at grade 3, so its model must be the third one from
    // the beginning.
    WriteSave(R"({"DeadDayInfo":{"SceneGoodLevelDic":{"1":1,"2":1,"4":3}}})");
    // Two nodes are called MountAltar, which is logged, and the one directly under the root gets
    // the model. The inactive MountLanterns counts as missing. MountTree lies a level deeper and
    // is still found.
    SceneObject& memorial = LaunchWith(R"({
        "DeadDayController": {"TranPosRoot": "."},
        "/MountAltar": {}, "/MountLanterns": {"active": false}, "/MountArch": {},
        "/Hill": {"/MountTree": {}, "/MountAltar": {}}})",
                                       {"MemorialAltar1", "MemorialAltar2", "MemorialTree3"});
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("挂载节点名字重复", "场景中不存在名称为MountLanterns的节点，请检查路径"));
    EXPECT_THAT(NamesUnder(memorial.Child("MountAltar")), ElementsAre("MemorialAltar1"));
    EXPECT_THAT(NamesUnder(memorial.Child("MountArch")), IsEmpty());
    EXPECT_THAT(NamesUnder(memorial.Child("Hill/MountTree")), ElementsAre("MemorialTree3"));

    // 99 flowers are meant to cover the price, whatever the table asks. The altar must then hold
    // the new model alone, not both.
    User().AddFlower(DeadDayManager::Instance().GetCfgBySceneGoodId(1)->UpgradeNeedType, 99);
    DeadDayManager::Instance().GiveFlower(1);
    EXPECT_THAT(NamesUnder(memorial.Child("MountAltar")), ElementsAre("MemorialAltar2"));
}

}  // namespace
