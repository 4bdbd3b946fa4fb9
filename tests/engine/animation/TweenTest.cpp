/*
 * Checks tweens and their easing curves by starting a tween, running the world for part of its
 * length and comparing the transform with hand-worked values. A tween has an owner and a target,
 * and losing either one stops it without a completion. The fixture counts completions across all
 * tweens given its action.
 */
#include "engine/animation/Tween.h"

#include "support/WorldTest.h"

using namespace engine;

namespace {

class TweenTest : public WorldTest {
protected:
    SceneObject& parent = Spawn(R"({"position": [0, 10, 0], "/Child": {}})");
    SceneObject& child = parent.Child("Child");
    int completions = 0;
    Action complete = [this] { ++completions; };
};

TEST(EaseTest, EveryEaseRunsFromNothingToAllWithoutAJump) {
    // Step is left out because it does jump. Sampling at 0.999 instead of 1 catches a curve that
    // only snaps to its goal at the end.
    for (int i = 0; i < static_cast<int>(Ease::Step); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << NamesOf(ease)[i];
        EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.01) << NamesOf(ease)[i];
    }
}

TEST_F(TweenTest, JoinedTweensCompleteOnceWhenTheLongerHasAndWaitOutAPause) {
    Tween::LocalMove(parent, child, {8, 0, 0}, 1)
        .Join(Tween::Scale(parent, child, Vec3(3), 2))
        .OnComplete(complete);
    RunFor(0.5);
    // The default ease slows down: halfway it has covered 1 - 0.5² = 0.75 of the 8 units. Y stays
    // 10 because the goal is local to the parent.
    EXPECT_THAT(child.Position(), IsNear(Vec3(6, 10, 0), 1e-3f));
    Time::SetScale(0);
    RunFor(2);
    Time::SetScale(1);
    // Without the paused time this makes 1.98 s, just short of the longer tween's 2.
    RunFor(1.48);
    EXPECT_EQ(completions, 0);
    RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(child.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, AMoveAlongYLeavesTheOtherAxesToOthers) {
    Tween::MoveY(parent, child, 0, 1);
    RunFor(0.5);
    // The parent carries the child along x in mid-tween; a tween that wrote all axes would pull it
    // back to 0.
    parent.SetPosition({4, 10, 0});
    RunFor(0.5);
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 0, 0), 1e-4f));
}

TEST_F(TweenTest, AJumpArcsAboveTheStraightLineAndLandsOnItsGoal) {
    Tween::Jump(parent, child, {8, 0, 0}, 2, 1, 1);
    RunFor(0.5);
    // The straight line is at (4, 5, 0) halfway, and the jump's height of 2 comes on top.
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 7, 0), 1e-3f));
    RunFor(0.5);
    EXPECT_THAT(child.Position(), IsNear(Vec3(8, 0, 0), 1e-4f));
}

TEST_F(TweenTest, ItEndsWithoutCompletingWithItsOwnerItsTargetOrACancel) {
    Lifetime owner;
    Tween tweens[] = {Tween::Move(owner, parent, Vec3(1), 1), Tween::Move(parent, child, Vec3(1), 1),
                      Tween::Scale(parent, parent, Vec3(2), 1)};
    for (const Tween& tween : tweens) tween.OnComplete(complete);
    RunFor(0.5);
    // Each tween loses something different: the first its owner, the second its target, the third
    // is cancelled.
    owner.Reset();
    child.Destroy();
    tweens[2].Cancel();
    RunFor(1);
    EXPECT_EQ(completions, 0);
    for (const Tween& tween : tweens) EXPECT_FALSE(tween.IsRunning());
}

}  // namespace
