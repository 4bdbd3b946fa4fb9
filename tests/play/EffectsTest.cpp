/*
 * Plays shipped effects in a test world and checks the timing that other code counts on: how long
 * they last, where their particles land and whether they move while time is stopped. Show
 * instantiates a template from the content folder, and the tests then advance the world and look
 * at the object or its component.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// What the rules take for granted about the shipped effects.
class EffectsTest : public WorldTest {
protected:
    EffectsTest() { world.SetAssets(shipped); }

    SceneObject& Show(const std::string& name, const Vec3& position = Vec3(0)) {
        return Instantiate(shipped.Require<Template>(name), position);
    }

    ContentFolder shipped{SourcePath("content")};
};

TEST_F(EffectsTest, ThoseThatNobodyRemovesEndByThemselves) {
    for (const char* name : {"BombBlast", "SpawnEffect"}) {
        const Handle<SceneObject> effect = Show(name);
        // The handle turns false once its object is gone, so the wait ends with the effect's own
        // removal.
        EXPECT_TRUE(RunUntil([&] { return !effect; }, 2)) << name;
    }
}

TEST_F(EffectsTest, EveryRockLandsInsideTheWarningBeforeTheStrikeIsHidden) {
    // A box 1 high with its centre at -0.5 has its top face at height 0.
    SceneObject& floor = Spawn(R"({"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}})");
    auto& rocks = Show("FallingRocks", {0, 23, 0}).Require<ParticleSystem>();
    int landed = 0;
    rocks.collided.Add(floor, [&](SceneObject&, const std::vector<ParticleContact>& contacts) {
        // Each contact within 4 units of the origin adds one, and one farther out adds nothing.
        for (const ParticleContact& contact : contacts) landed += glm::length(contact.point) < 4;
    });
    RunFor(4);
    // Rate times duration is the number of rocks emitted; the tolerance of 1 allows for one more
    // or less at the ends.
    EXPECT_NEAR(landed, rocks.settings.rate * rocks.settings.duration, 1);
    EXPECT_TRUE(rocks.IsDone());
}

TEST_F(EffectsTest, ThePropsSwingOnDuringAPause) {
    // With the scale at 0, the clip can only advance on unscaled time.
    Time::SetScale(0);
    for (const char* name : {"SickleLook", "GiantPickaxeLook"}) {
        const auto& player = Show(name).Require<ClipPlayer>();
        RunFor(1.16);
        EXPECT_TRUE(player.IsInState("Take 001")) << name;
        EXPECT_GT(player.NormalizedTime(), 0.99f) << name;
    }
}

}  // namespace
