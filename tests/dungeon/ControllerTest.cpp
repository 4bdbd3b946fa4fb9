/*
 * Moves a character with set inputs on a flat floor and checks the velocity and capsule height
 * that result. The fixture builds the floor and the character and lets it settle, so each test
 * starts on the ground. Inputs stay in force until SetInputs is called again.
 */
#include "dungeon/player/PlayerCharacterController.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ControllerTest : public WorldTest {
protected:
    ControllerTest() {
        // One unit thick and centred at -0.5, so its top lies at height 0.
        Spawn(R"({"BoxCollider": {"size": [100, 1, 100], "center": [0, -0.5, 0]}})");
        SceneObject& character = Spawn(R"({
            "CapsuleCollider": {"center": [0, 1, 0]}, "CharacterMotor": {}, "/Mesh": {},
            "PlayerCharacterController": {"Motor": ".", "MeshRoot": "Mesh"}})");
        controller = character.Require<PlayerCharacterController>();
        RunFor(0.2);
    }

    Vec3 Velocity() const { return controller->Motor->Velocity(); }

    Handle<PlayerCharacterController> controller;
};

TEST_F(ControllerTest, ADiagonalIsNoFasterAndAReleaseEasesToAStop) {
    controller->SetInputs({.MoveAxisForward = 1, .MoveAxisRight = 1});
    RunFor(1);
    // Both axes at full would give 1.41 times the speed. The input is limited in length instead:
    // 7.07 on each axis makes 10 in total.
    EXPECT_THAT(Velocity(), IsNear(Vec3(7.07, 0, 7.07), 0.01));
    EXPECT_THAT(controller->Object().Forward(), IsNear(kForward, 1e-3)) << "it faces where the camera does";

    controller->SetInputs(PlayerCharacterInputs{});
    RunFrames();
    // One frame after the release about 7.41 of the 10 is left, so the character slows down over
    // several frames.
    EXPECT_NEAR(glm::length(Velocity()), 7.41, 0.01);
}

TEST_F(ControllerTest, JumpsOnlyFromTheGroundAndSteersUpToTheAirSpeed) {
    controller->MaxAirMoveSpeed = 2;
    controller->SetInputs({.JumpDown = true});
    RunFrames();
    EXPECT_FLOAT_EQ(Velocity().y, 10);

    controller->SetInputs({.MoveAxisRight = 1, .JumpDown = true});
    RunFor(0.2);
    // A second jump in the air would have set the upward speed back to 10, but it has fallen to
    // 3.87. Sideways it stops at the 2 set above.
    EXPECT_THAT(Velocity(), IsNear(Vec3(2, 3.87, 0), 0.05));

    RunFor(1);
    EXPECT_TRUE(controller->Motor->Grounding().isStableOnGround);
}

TEST_F(ControllerTest, StaysCrouchedUntilThereIsRoomToStand) {
    controller->SetInputs({.CrouchDown = true});
    SceneObject& ceiling = Spawn(R"({"position": [0, 2, 0], "BoxCollider": {}})");
    controller->SetInputs({.CrouchUp = true});
    // The wish to stand is remembered: the capsule stays at 1 under the box and grows to 2 once
    // that is gone, without new input.
    RunFrames(2);
    EXPECT_EQ(controller->Motor->Capsule().Height(), 1);

    ceiling.DestroyNow();
    RunFrames();
    EXPECT_EQ(controller->Motor->Capsule().Height(), 2);
    EXPECT_EQ(controller->MeshRoot->LocalScale(), Vec3(1));
}

}  // namespace
