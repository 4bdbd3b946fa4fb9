/*
 * Turns mouse drags into a velocity that swings the object round its origin and fades after the
 * button is released.
 */
#include "app/demo/CameraController.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"

using namespace engine;

ENGINE_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Require("origin", origin);
    fields("sensitivity", sensitivity);
}

void CameraController::Update() {
    const Input& input = Input::Current();
    if (input.IsMouseHeld()) velocity += input.MouseAxes() * Vec2(1, -1) * sensitivity * Time::Delta();

    SceneObject& object = Object();
    object.RotateAround(origin->Position(), object.Right(), velocity.y);
    object.RotateAround(origin->Position(), kUp, velocity.x);
    object.SetPosition(object.Position() + object.Forward() * input.WheelAxis() * kZoom);
    // A frame of 0.02 s keeps 0.94 of the velocity. The clamp stops frames longer than a third of
    // a second from reversing it.
    velocity *= 1 - Clamp01(Time::Delta() * kDamping);
}
