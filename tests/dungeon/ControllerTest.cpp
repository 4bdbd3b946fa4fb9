#include "dungeon/player/PlayerCharacterCamera.h"
#include "dungeon/player/PlayerCharacterController.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ControllerTest : public WorldTest {
protected:
    ControllerTest() {
        Spawn(R"({"BoxCollider": {"size": [100, 1, 100], "center": [0, -0.5, 0]}})");
        SceneObject& character = Spawn(R"({
            "CapsuleCollider": {"center": [0, 1, 0]}, "CharacterMotor": {}, "/Mesh": {},
            "PlayerCharacterController": {"Motor": ".", "MeshRoot": "Mesh"}})");
        controller = character.Require<PlayerCharacterController>();
        RunFor(0.2);
    }

    Vec3 Velocity() const { return controller->Motor->Velocity(); }
    float Yaw(const SceneObject& object) const { return ToEuler(object.Rotation()).y; }

    Handle<PlayerCharacterController> controller;
};

TEST_F(ControllerTest, ADiagonalIsNoFasterAndAReleaseEasesToAStop) {
    controller->SetInputs({.MoveAxisForward = 1, .MoveAxisRight = 1});
    RunFor(1);
    EXPECT_THAT(Velocity(), IsNear(Vec3(7.07, 0, 7.07), 0.01));
    EXPECT_THAT(controller->Object().Forward(), IsNear(kForward, 1e-3)) << "it faces where the camera does";

    controller->SetInputs(PlayerCharacterInputs{});
    RunFrames();
    EXPECT_NEAR(glm::length(Velocity()), 7.41, 0.01);
}

TEST_F(ControllerTest, JumpsOnlyFromTheGroundAndSteersUpToTheAirSpeed) {
    controller->MaxAirMoveSpeed = 2;
    controller->SetInputs({.JumpDown = true});
    RunFrames();
    EXPECT_FLOAT_EQ(Velocity().y, 10);

    controller->SetInputs({.MoveAxisRight = 1, .JumpDown = true});
    RunFor(0.2);
    EXPECT_THAT(Velocity(), IsNear(Vec3(2, 3.87, 0), 0.05));

    RunFor(1);
    EXPECT_TRUE(controller->Motor->Grounding().isStableOnGround);
}

TEST_F(ControllerTest, StaysCrouchedUntilThereIsRoomToStand) {
    controller->SetInputs({.CrouchDown = true});
    SceneObject& ceiling = Spawn(R"({"position": [0, 2, 0], "BoxCollider": {}})");
    controller->SetInputs({.CrouchUp = true});
    RunFrames(2);
    EXPECT_EQ(controller->Motor->Capsule().Height(), 1);

    ceiling.DestroyNow();
    RunFrames();
    EXPECT_EQ(controller->Motor->Capsule().Height(), 2);
    EXPECT_EQ(controller->MeshRoot->LocalScale(), Vec3(1));
}

TEST_F(ControllerTest, TheOrbitCameraComesInFrontOfAnObstacle) {
    auto& camera = Spawn(R"({"PlayerCharacterCamera": {}})").Require<PlayerCharacterCamera>();
    camera.SetFollowTransform(Spawn(R"({"position": [0, 5, 0]})"));
    camera.UpdateWithInput(1, 0, Vec3(0));
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(0, 5, -6), 0.01));

    Spawn(R"({"position": [-3, 5, 0], "BoxCollider": {}})");
    camera.UpdateWithInput(1, 0, {90, 0, 0});
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(-2.3, 5, 0), 0.02));
}

TEST_F(ControllerTest, OneFingerTurnsTheTouchOrbitUpToItsLimit) {
    const SceneObject& camera = Spawn(R"({"/Camera": {
        "position": [-5, 0, 0], "rotation": [0, 90, 0], "CameraCtrl": {"targetModel": ".."}}})")
                                    .Child("Camera");
    Press({300, 100}, 0);
    MoveTo({260, 100}, 0);
    EXPECT_NEAR(Yaw(camera), 110, 0.01);

    Press({400, 400}, 1);
    MoveTo({240, 100}, 0);
    EXPECT_NEAR(Yaw(camera), 110, 0.01) << "two fingers leave it still";

    Release({400, 400}, 1);
    MoveTo({100, 100}, 0);
    EXPECT_NEAR(Yaw(camera), 150, 0.01);
    EXPECT_THAT(camera.Position() + camera.Forward() * 5.0f, IsNear(Vec3(0), 0.01));
}

}  // namespace
