/*
 * Two cameras that orbit a model by yaw alone, one dragged by mouse and one by finger. Each turns
 * its input into degrees in LateUpdate and hands them to the shared Turn, which applies the yaw
 * limits. CameraCtl reads those limits from its fields, while CameraCtrl works them out in Start
 * from the yaw at which it begins.
 */
#include "dungeon/view/OrbitCameras.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

ENGINE_COMPONENT(CameraCtl);
ENGINE_COMPONENT(CameraCtrl);

void YawOrbit::Describe(Fields& fields) {
    fields.Require("targetModel", targetModel);
    fields("rotation_H_speed", rotation_H_speed);
    fields("rotation_V_speed", rotation_V_speed);
}

float YawOrbit::Yaw() const {
    return ToEuler(Object().Rotation()).y;
}

void YawOrbit::Turn(float degrees) {
    const float yaw = Yaw();
    // Clamps the yaw to be reached, not the step. With limits 30 and 150, a yaw of 140 and a step
    // of 20 give 150, so only 10 is turned.
    const float allowed = glm::clamp(yaw + degrees, maxLeftAngle, maxRightAngle) - yaw;
    Object().RotateAround(targetModel->Position(), Object().Up(), allowed);
}

void CameraCtl::Describe(Fields& fields) {
    YawOrbit::Describe(fields);
    fields("maxLeftAngle", maxLeftAngle);
    fields("maxRightAngle", maxRightAngle);
    fields("speed", speed);
    fields("distance_v", distance_v);
    fields("distance_h", distance_h);
    fields("move_H_speed", move_H_speed);
    fields("move_V_speed", move_V_speed);
    fields("maxUpAngle", maxUpAngle);
    fields("maxDownAngle", maxDownAngle);
    fields("mForward", mForward);
}

float CameraCtl::CheckAngle(float value) {
    // 270 becomes -90, while 180 stays as it is.
    return value <= 180 ? value : value - 360;
}

float CameraCtl::ClampAngle(float angle, float min, float max) {
    // -400 becomes -40 before the clamp.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return glm::clamp(angle, min, max);
}

void CameraCtl::Start() {
    const Vec3 angles = ToEuler(Object().LocalRotation());
    current_rotation_H = angles.y;
    current_rotation_V = angles.x;
}

void CameraCtl::LateUpdate() {
    const Input& input = Input::Current();
    if (!input.IsMouseHeld()) return;
    const float degrees = input.MouseAxes().x * rotation_V_speed;
    Log::Info("eulerAnglesY:{0},rotatedAnglex:{1}", Yaw(), Yaw() + degrees);
    Turn(degrees);
}

void CameraCtrl::Describe(Fields& fields) {
    YawOrbit::Describe(fields);
    fields("xMinOffsetAngle", xMinOffsetAngle);
    fields("xMaxOffsetAngle", xMaxOffsetAngle);
}

void CameraCtrl::Start() {
    InitEulerAngle = ToEuler(Object().Rotation());
    // A starting yaw of 100 with offsets -60 and 60 allows 40 to 160.
    maxLeftAngle = InitEulerAngle.y + xMinOffsetAngle;
    maxRightAngle = InitEulerAngle.y + xMaxOffsetAngle;
    const std::string angles =
        fmt::format("({:.2f}, {:.2f}, {:.2f})", InitEulerAngle.x, InitEulerAngle.y, InitEulerAngle.z);
    Log::Info("InitEulerAngle:{0}maxLeftAngle:{1},maxRightAngle:{2}", angles, maxLeftAngle, maxRightAngle);
}

void CameraCtrl::LateUpdate() {
    xAxis = yAxis = 0;
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (touches.size() == 1) {
        const Touch& touch = touches.front();
        if (touch.phase == Touch::Phase::Moved) {
            if (UiSystem::Current().SelectedObject()) return;
            // Previous position less the current one: a finger moving from 300 to 280 gives 20 *
            // 0.5 = 10. The touch's first frame only stores its position, so a drag is measured
            // from where the finger came down.
            xAxis = (touch1CurPos.x - touch.position.x) * MobileMoveRatio;
            yAxis = (touch1CurPos.y - touch.position.y) * MobileMoveRatio;
        }
        if (touch.phase != Touch::Phase::Stationary) {
            touch1CurPos = touch.phase == Touch::Phase::Ended ? Vec2(0) : touch.position;
        }
    }
    Rotate(xAxis, yAxis);
}
