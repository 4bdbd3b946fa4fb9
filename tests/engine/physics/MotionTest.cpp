/*
 * Drops rigid bodies and drives character motors through worlds of blocks, then compares where
 * they end up. Walker stands between test and motor: a test sets its wish, and the motor asks it
 * for rotation, velocity and permission to collide as frames run. A motor must be on the object
 * before Walker is added, because Walker registers with it on waking. The expected positions come
 * from cells 1.5 wide and a capsule radius of 0.5, so a capsule touching a block stands 0.75 + 0.5
 * = 1.25 from its centre.
 */
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/RigidBody.h"
#include "support/BlockWorldTest.h"

using namespace engine;

namespace {

/// Asks for one velocity on the ground, and falls off it.
class Walker : public CharacterController {
public:
    Vec3 wish{0};
    bool ghost = false;

    CharacterMotor& Motor() const { return Object().Require<CharacterMotor>(); }
    Vec3 Position() const { return Object().Position(); }

private:
    void Awake() override { Motor().SetController(*this); }
    // The height is taken out of the wish so that jumping does not tilt the capsule.
    void UpdateRotation(Quat& rotation, float) override { rotation = LookRotation(wish * Vec3(1, 0, 1)); }
    void UpdateVelocity(Vec3& velocity, float deltaTime) override {
        // On stable ground the wish replaces the velocity outright. In the air it is ignored, and
        // the fall speeds up by 30 units per second each second.
        velocity = Motor().Grounding().isStableOnGround ? wish : velocity - kUp * 30.0f * deltaTime;
    }
    bool IsColliderValidForCollisions(Collider&) override { return !ghost; }
};

class MotionTest : public BlockWorldTest {
protected:
    SceneObject& SpawnCapsule(const std::string& component, const Vec3& position) {
        SceneObject& object =
            Spawn(R"({"CapsuleCollider": {"center": [0, 1, 0]}, ")" + component + R"(": {}})");
        object.SetPosition(position);
        return object;
    }

    Walker& SpawnWalker(const Vec3& position) {
        Walker& walker = SpawnCapsule("CharacterMotor", position).Add<Walker>();
        // The motor runs before the walker is handed out, so tests start with the ground found and
        // overlaps resolved.
        RunFrames();
        return walker;
    }
};

TEST_F(MotionTest, BodyHoversFallsAndNeverPassesAThinFloor) {
    // The floor is 0.01 thick with its top at 0, so a fast body could cross it between two frames.
    SceneObject& floor = PutBox({0, -0.01, 0}, {70, 0.01, 70});
    RigidBody& body = SpawnCapsule("RigidBody", {3, 40, 3}).Require<RigidBody>();
    body.useGravity = false;
    RunFrames(5);
    EXPECT_EQ(body.Object().Position().y, 40);

    body.useGravity = true;
    for (int i = 0; i < 30; ++i) {
        body.AddForce(-kUp * 40000.0f);
        RunFrames();
        ASSERT_GT(body.Object().Position().y, -0.01);
    }
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(3, 0, 3), 0.01));

    floor.DestroyNow();
    RunFor(1);
    // A fall from rest covers half the gravity in the first second.
    EXPECT_NEAR(body.Object().Position().y, -RigidBody::kGravity / 2, 0.15);
}

TEST_F(MotionTest, BodyThatClipsAnEdgeDropsBesideIt) {
    LayOut({"...", "#..", "..."});
    // At 0.9 from the block's centre the capsule overlaps the block, which ends at 0.75, and has
    // to be pushed out to 1.25.
    RigidBody& body = SpawnCapsule("RigidBody", Cell(0, 1) + Vec3(0.9, 40, 0)).Require<RigidBody>();
    for (int i = 0; i < 30; ++i) {
        body.AddForce(-kUp * 10000.0f);
        RunFrames();
    }
    EXPECT_THAT(body.Object().Position(), IsNear(Cell(0, 1) + Vec3(1.25, 0, 0), 0.1));
}

TEST_F(MotionTest, MotorSlidesEvenlyAlongARowAndRestsInTheCorner) {
    LayOut({"############", "...........#", "...........#"});
    for (float speed : {1.0f, 5.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        Walker& walker = SpawnWalker({0, 0, 1.25});
        // Pushes into the row twice as hard as along it. The walker must still keep its full speed
        // along x and not catch on the joints between blocks.
        walker.wish = Vec3(1, 0, -2) * speed;
        // The end wall's face is at 10.5 * 1.5 = 15.75, less the radius of 0.5.
        const Vec3 corner(15.25, 0, 1.25);
        // Counts the intended way and not the actual one, so the loop goes on for about a second
        // after the corner is reached.
        for (float x = 0; x < corner.x + speed;) {
            const float expected = std::min(walker.Position().x + speed * Time::kFixedStep, corner.x);
            RunFrames();
            ASSERT_THAT(walker.Position(), IsNear(Vec3(expected, 0, corner.z), 0.002)) << x;
            x += speed * Time::kFixedStep;
        }
        EXPECT_TRUE(walker.Motor().Grounding().isStableOnGround);
        walker.Object().DestroyNow();
    }
}

TEST_F(MotionTest, MotorRoundsACornerIntoACorridorButNeitherSqueezesNorClimbs) {
    LayOut({".....", ".....", "##.##", "##.##", "..#.."});
    // The corridor leaves 0.25 of play on either side of its middle. Starting 0.6 off, the walker
    // meets the corner and has to slide round it.
    Walker& walker = SpawnWalker(Cell(2, 0) + kRight * 0.6f);
    walker.wish = kForward * 6.0f;
    RunFor(1.5);
    EXPECT_NEAR(walker.Position().z, Cell(0, 3.5).z - 0.5, 0.01);

    walker.wish = Vec3(30, 0, 30);  // at the point where two blocks touch
    RunFor(0.5);
    // The blocks touch at Cell(2.5, 3.5). The walker rests against both, one radius away on each
    // axis, and still on the ground.
    EXPECT_THAT(walker.Position(), IsNear(Cell(2.5, 3.5) - Vec3(0.5, 0, 0.5), 0.01));
}

TEST_F(MotionTest, MotorGetsOutOfBlocksSidewaysAndOutOfTheFloor) {
    LayOut({"#####.", "#####.", "#####.", "#####.", "#####."});
    PutBox({0, -1, 0}, {50, 1, 50});
    // The first start is deepest in the blocks: straight out it is 3.75 to the edge plus the
    // radius, 4.25 in all, which fits the limit of 5 below.
    for (const Vec3& start : {Cell(2, 2), Cell(4.4, 1), Cell(5, 3) - kUp * 0.4f}) {
        Walker& walker = SpawnWalker(start);
        EXPECT_THAT(walker.Motor().CharacterOverlap(), testing::IsEmpty());
        EXPECT_NEAR(walker.Position().y, 0, 0.01);
        EXPECT_LT(glm::distance(walker.Position(), start), 5);
        walker.Object().DestroyNow();
    }
}

TEST_F(MotionTest, MotorJumpsCrouchesAndObeysItsFilter) {
    LayOut({"......"});
    // The box hangs with its underside at 1.2, above a crouching capsule of height 1 but too low
    // for one of height 2.
    PutBox(Cell(4, 0) + kUp * 1.2f, Vec3(2));
    Walker& walker = SpawnWalker(Vec3(0));
    CharacterMotor& motor = walker.Motor();
    walker.wish = kUp * 8.0f;
    // Releases the motor from the ground so that the upward wish can lift it. After 0.2 seconds
    // the height is about 8 * 0.2 - 15 * 0.04 = 1.
    motor.ForceUnground();
    RunFor(0.2);
    EXPECT_GT(walker.Position().y, 0.9);
    EXPECT_FALSE(motor.Grounding().foundAnyGround);
    // Has no effect until the walker lands, so it comes down where it took off.
    walker.wish = kRight * 6.0f;
    ASSERT_TRUE(RunUntil([&] { return motor.Grounding().isStableOnGround; }));

    motor.SetCapsuleDimensions(0.5, 1, 0.5);
    RunFor(1);
    // One second at speed 6 covers exactly four cells of 1.5.
    EXPECT_THAT(walker.Position(), IsNear(Cell(4, 0), 0.01));
    motor.SetCapsuleDimensions(0.5, 2, 1);
    // Standing up is not prevented, but the box overhead now shows as an overlap.
    EXPECT_EQ(motor.CharacterOverlap().size(), 1u);

    // With collisions refused, the floor no longer holds the walker either.
    walker.ghost = true;
    RunFor(0.5);
    EXPECT_LT(walker.Position().y, -1);
}

}  // namespace
