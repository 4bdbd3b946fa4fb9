/*
 * Checks where cameras and camera-facing texts place themselves. Scenes are spawned from JSON and
 * driven by direct input, simulated pointers or plain frames, then positions and yaws are
 * compared. Pointer calls build on one another, since a drag counts from where the pointer last
 * was.
 */
#include "dungeon/player/PlayerCharacterCamera.h"
#include "dungeon/view/OrbitCameras.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using ViewTest = WorldTest;

float Yaw(const SceneObject& object) {
    return ToEuler(object.Rotation()).y;
}

TEST_F(ViewTest, TheOrbitCameraComesInFrontOfAnObstacle) {
    auto& camera = Spawn(R"({"PlayerCharacterCamera": {}})").Require<PlayerCharacterCamera>();
    camera.SetFollowTransform(Spawn(R"({"position": [0, 5, 0]})"));
    camera.UpdateWithInput(1, 0, Vec3(0));
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(0, 5, -6), 0.01));

    // At yaw 90 the camera looks along +x and would sit 6 units behind its target, at x = -6. The
    // box around x = -3 lies between them, so the camera stops on the target's side of it.
    Spawn(R"({"position": [-3, 5, 0], "BoxCollider": {}})");
    camera.UpdateWithInput(1, 0, {90, 0, 0});
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(-2.3, 5, 0), 0.02));
}

TEST_F(ViewTest, OneFingerTurnsTheTouchOrbitUpToItsLimit) {
    const SceneObject& camera = Spawn(R"({"/Camera": {
        "position": [-5, 0, 0], "rotation": [0, 90, 0], "CameraCtrl": {"targetModel": ".."}}})")
                                    .Child("Camera");
    Press({300, 100}, 0);
    // Dragging 40 pixels left adds 20 degrees, half a degree per pixel.
    MoveTo({260, 100}, 0);
    EXPECT_NEAR(Yaw(camera), 110, 0.01);

    Press({400, 400}, 1);
    MoveTo({240, 100}, 0);
    EXPECT_NEAR(Yaw(camera), 110, 0.01) << "two fingers leave it still";

    Release({400, 400}, 1);
    // 140 pixels at that rate would reach 180, so the yaw is held at 150, 60 degrees from its
    // start.
    MoveTo({100, 100}, 0);
    EXPECT_NEAR(Yaw(camera), 150, 0.01);
    EXPECT_THAT(camera.Position() + camera.Forward() * 5.0f, IsNear(Vec3(0), 0.01));
}

TEST_F(ViewTest, TheHeldMouseTurnsItsOrbitBetweenTheLimits) {
    const SceneObject& camera = Spawn(R"({"/Camera": {"position": [-5, 0, 0], "rotation": [0, 90, 0],
        "CameraCtl": {"targetModel": "..", "rotation_V_speed": 2, "maxLeftAngle": 80, "maxRightAngle": 130}}})")
                                    .Child("Camera");
    MoveTo({200, 100});
    EXPECT_NEAR(Yaw(camera), 90, 0.01) << "the button is up";

    Press({200, 100});
    // At 0.2 degrees per pixel the moves ask for 110, 150 and 30; the last two are held at 130 and
    // 80. The limits are absolute yaws, not offsets from the starting 90.
    for (const auto& [x, yaw] : {std::pair(300, 110), std::pair(500, 130), std::pair(0, 80)}) {
        MoveTo({x, 400});
        EXPECT_NEAR(Yaw(camera), yaw, 0.01);
        EXPECT_THAT(camera.Position() + camera.Forward() * 5.0f, IsNear(Vec3(0), 0.01));
    }
}

TEST_F(ViewTest, AnglesWrapOnce) {
    EXPECT_EQ(CameraCtl::CheckAngle(180), 180);
    EXPECT_EQ(CameraCtl::CheckAngle(270), -90);
    EXPECT_EQ(CameraCtl::ClampAngle(-370, -90, 90), -10);
    // 730 - 360 = 370 is still out of range and clamps to 90; a second wrap would give 10.
    EXPECT_EQ(CameraCtl::ClampAngle(730, -90, 90), 90);
}

TEST_F(ViewTest, ATextStaysOnItsParentAndLooksTheWayItsCameraDoes) {
    SceneObject& main = Spawn(R"({"rotation": [58, 0, 0], "Camera": {}})");
    // ByMain's own offset must give way to the parent's position, and Side gives its direction
    // although it is inactive.
    SceneObject& sign = Spawn(R"({"position": [3, 0, 4], "rotation": [0, 120, 0],
        "/Side": {"rotation": [0, 45, 0], "Camera": {}, "active": false},
        "/ByMain": {"position": [1, 2, 3], "TextLookAt": {}},
        "/BySide": {"TextLookAt": {"mCamera": "../Side"}}})");
    RunFrames();
    main.SetRotation(FromEuler({30, 70, 0}));
    RunFrames();

    EXPECT_THAT(sign.Child("ByMain").Position(), IsNear(sign.Position(), 1e-4));
    EXPECT_THAT(sign.Child("ByMain").Forward(), IsNear(main.Forward(), 1e-4));
    EXPECT_THAT(sign.Child("BySide").Forward(), IsNear(sign.Child("Side").Forward(), 1e-4));
}

}  // namespace
