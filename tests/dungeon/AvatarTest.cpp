/*
 * Drives the player's avatar through a running dungeon and checks its fall, running, stooping,
 * bursts and petrification. Triggers and pickups are placed at the avatar's position, then frames
 * or seconds are run so that physics and timers can act. Several effects change the same speeds
 * and overlap in time, so much of the testing concerns what each one saves and restores.
 */
#include "dungeon/DungeonTest.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/view/FollowCamera.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace testing;

namespace {

class AvatarTest : public DungeonTest {
protected:
    static ClipPlayer& Clips() { return Avatar().Object().Child<ClipPlayer>("主角"); }
    static bool Plays(const std::string& clip) {
        return Clips().IsPlaying(World::Current().Assets().Require<Clip>(clip));
    }

    /// A small trigger with that tag.
    static SceneObject& PutTrigger(const std::string& tag, const Vec3& position) {
        // The tag decides how the avatar reacts to the object. The collider is a trigger, so it
        // reports contact without blocking the way.
        SceneObject& object = SceneObject::Create(tag);
        object.SetTag(tag);
        object.SetPosition(position);
        object.Add<SphereCollider>().isTrigger = true;
        return object;
    }

    void Petrify() {
        // The ray is put one unit above the avatar's origin, and the frames after it let the
        // contact be noticed.
        PutTrigger("Petrifaction", AvatarPosition() + kUp);
        RunFrames();
    }

    static float StoneLook() {
        return Avatar().Object().GetInChildren<MeshRenderer>()->material.GetFloat(Material::kStone);
    }

    /// The floating numbers, each as its template's name and its text.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> shown;
        for (Text* text : Avatar().Object().Child("主角/Canvas/DamageText").GetAllInChildren<Text>()) {
            shown.push_back(text->Object().Name() + " " + text->text);
        }
        return shown;
    }
};

TEST_F(AvatarTest, HoversThenFallsToTheFloorBeforeTheFallClipEnds) {
    Enter();
    EXPECT_EQ(AvatarPosition(), CellAt(7, 2) + kUp * 40.0f);
    EXPECT_EQ(FollowCamera::Instance->target->Position(), CellAt(7, 2) + kUp * 10.0f);
    // Dividing by the screen size gives 0 to 1 across the view, so the tolerance of 0.3 around 0.5
    // keeps the spot well inside the edges.
    const Vec2 start = Vec2(Camera::Main()->WorldToScreen(CellAt(7, 2))) / World::Current().screenSize;
    EXPECT_THAT(start, IsNear(Vec2(0.5), 0.3)) << "the landing spot is in view";

    AwaitLanding();

    EXPECT_THAT(AvatarPosition(), IsNear(CellAt(7, 2), 0.1));
    EXPECT_TRUE(Level().StartTime);
    // Without its fixed offset the camera stands where the avatar is, which shows that it now
    // follows the avatar and no longer the point 10 above the cell.
    EXPECT_THAT(Camera::Main()->Object().Position() - FollowCamera::Instance->CameraOffset,
                IsNear(AvatarPosition(), 0.1));
}

TEST_F(AvatarTest, StartsAtTheFloorsCentreWhenTheMapHasNoStart) {
    PrepareContent();
    // An empty table has no start cell, so the avatar must fall back to the middle of the floor
    // and log the reason.
    Override("tables/level_1010.json", "[]");
    Launch();
    Land();

    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("no ore to start above")));
    EXPECT_THAT(AvatarPosition(), IsNear(Vec3(10.5, 0, 6.75), 0.1));
}

TEST_F(AvatarTest, LandsThoughItFallsPastAnItem) {
    Enter();
    // The avatar hovers at 40, so an item at 38 is touched early in the fall. Touching it must not
    // keep the landing from happening.
    PutTrigger("Item", CellAt(7, 2) + kUp * 38.0f);
    AwaitLanding();
}

TEST_F(AvatarTest, RunsWhereTheStickPointsAndStopsAtTheWall) {
    Land();
    RunFrames(5);
    EXPECT_TRUE(Plays("PlayerIdle"));

    HoldKey(Key::D);
    // The first half second lets the avatar get up to speed. The next is measured: 3 units in 0.5
    // s is the base speed of 6.
    RunFor(0.5);
    const Vec3 from = AvatarPosition();
    RunFor(0.5);
    EXPECT_THAT(AvatarPosition() - from, IsNear(Vec3(3, 0, 0), 0.05));
    EXPECT_THAT(Avatar().Object().Forward(), IsNear(kRight, 0.01));
    EXPECT_TRUE(Plays("PlayerRun"));

    RunFor(2);
    // The key is still held, so only the wall can have stopped the avatar here.
    EXPECT_NEAR(AvatarPosition().x, CellAt(14, 2).x + 0.25, 0.1);
}

TEST_F(AvatarTest, TheCameraGlidesEvenlyThoughFramesAndStepsDiffer) {
    Land();
    HoldKey(Key::D);
    RunFor(0.7);
    const SceneObject& camera = Camera::Main()->Object();
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = camera.Position();
        // At speed 6 a frame of 1/60 s should move the camera by 0.1. Frames and fixed steps do
        // not line up, so a camera that copied the last step's position would stand still in some
        // frames and jump in others.
        World::Current().Frame(1 / 60.0);
        EXPECT_THAT(camera.Position() - before, IsNear(Vec3(0.1, 0, 0), 0.002)) << "in frame " << frame;
    }
}

TEST_F(AvatarTest, StandsStillOnceDead) {
    Land();
    // The key stays down to the end, so the avatar would run on if death did not stop it.
    HoldKey(Key::D);
    RunFor(0.2);
    Avatar().TakeDamage(100);
    Avatar().CheckDeath();
    RunFor(2);

    const Vec3 place = AvatarPosition();
    RunFor(0.5);
    EXPECT_THAT(AvatarPosition(), IsNear(place, 0.01));
    EXPECT_FALSE(Plays("PlayerRun"));
}

TEST_F(AvatarTest, WalksOnWhenItsStoopIsCutShort) {
    Land();
    // A stoop normally ends with its clip. Here the clip is stopped or petrification cuts in, and
    // isPickup must be cleared all the same, or the avatar would stay stuck.
    const std::function<void()> interruptions[] = {[] { Clips().StopAll(); }, [this] { Petrify(); }};
    for (const auto& interrupt : interruptions) {
        SceneObject& item = PutTrigger("Item", AvatarPosition() + kUp);
        RunFrames(2);
        // With the item gone, nothing can start another stoop and hide a flag that was never
        // cleared.
        item.DestroyNow();
        ASSERT_TRUE(Avatar().isPickup);
        ASSERT_TRUE(Plays("PlayerPickup"));

        interrupt();
        RunFrames(2);
        EXPECT_FALSE(Avatar().isPickup);
        EXPECT_TRUE(Plays("PlayerIdle"));
    }
}

TEST_F(AvatarTest, AFullEnergyBarHealsHastensAndProtectsForAWhile) {
    Land();
    Stats().HP = 30;
    // The two pickups bring 63 energy together. The second 302 below fills the bar, which sets off
    // the burst and empties it.
    DropPickup(302, AvatarPosition());
    DropPickup(301, AvatarPosition());
    RunFor(1);
    EXPECT_EQ(Stats().Energy, 63);

    DropPickup(302, AvatarPosition());
    ASSERT_TRUE(RunUntil([] { return Avatar().isWuDi; }, 1));
    EXPECT_EQ(Stats().Energy, 0);
    EXPECT_EQ(Stats().HP, 100);
    EXPECT_THAT(Numbers(), ElementsAre("damageTextGreen 100"));
    // The burst doubles the mining speed from 12 to 24 and adds 1 to the moving speed of 6.
    EXPECT_EQ(Stats().MingingSpped, 24);
    EXPECT_EQ(Stats().MoveSpeed, 7);

    // Protection and its effect are over after this, but the haste lasts longer, so the next burst
    // begins while the first still counts.
    RunFor(2.1);
    EXPECT_FALSE(Avatar().isWuDi);
    EXPECT_FALSE(Avatar().Object().Child("BoomEffect").IsActive());
    EXPECT_THAT(Numbers(), IsEmpty());

    Avatar().ShowBoomEffect();
    EXPECT_EQ(Stats().MoveSpeed, 7) << "bursts do not add up";
    Avatar().ElevateMoveSpeed();
    RunFor(8);
    EXPECT_EQ(Stats().MingingSpped, 12);
    EXPECT_EQ(Stats().MoveSpeed, 6) << "the first burst's end goes back to its baseline";
}

TEST_F(AvatarTest, PetrificationHoldsTheSpeedAtZeroAndChangesActOnTheSavedOne) {
    Land();
    // The haste of a burst lasts this long, which outlives one petrification of about 2 s and ends
    // within the next.
    Avatar().ChangeValueTime = 3;
    const struct {
        std::function<void()> meanwhile;
        float speedAfterwards;
    } cases[] = {
        {[] {}, 6},
        {[] { Avatar().ElevateMoveSpeed(); }, 8},
        {[] { Avatar().ShowBoomEffect(); }, 9},
        {[this] { RunFor(1.5); }, 8},  // the burst's haste ends
    };
    for (const auto& [meanwhile, speedAfterwards] : cases) {
        Petrify();
        meanwhile();
        // Whatever happened meanwhile changed only the saved speed; the avatar itself must not
        // move.
        EXPECT_EQ(Stats().MoveSpeed, 0);
        EXPECT_EQ(StoneLook(), 1);
        ASSERT_TRUE(RunUntil([] { return !Avatar().isShiHua; }, 2.1));
        EXPECT_EQ(Stats().MoveSpeed, speedAfterwards);
        EXPECT_EQ(StoneLook(), 0);
    }
}

TEST_F(AvatarTest, OneRayPetrifiesOnceHoweverLongTheFrame) {
    Land();
    // The handle turns empty once its object is destroyed, which shows at the end that the ray was
    // used up.
    const Handle<SceneObject> ray = PutTrigger("Petrifaction", AvatarPosition() + kUp);
    // Each fixed step could report the same contact again, before the frame's end removes the ray.
    World::Current().Frame(3.5 * kFrame);  // three fixed steps
    EXPECT_EQ(log.Count("石化"), 1);
    EXPECT_FALSE(ray);
}

TEST_F(AvatarTest, ASecondRaysTimerDoesNotUndoLaterGrowth) {
    Land();
    Petrify();
    RunFor(1);
    // The second ray strikes while the speed is already 0. That 0 must not be saved as the speed
    // to return to.
    Petrify();
    RunFor(1.2);
    // At about 2.2 s the first ray's time is over and the second's still runs until about 3 s.
    // When that ends too, the growth must remain: 6 + 2 = 8.
    Avatar().ElevateMoveSpeed();
    RunFor(1);
    EXPECT_EQ(Stats().MoveSpeed, 8);
}

}  // namespace
