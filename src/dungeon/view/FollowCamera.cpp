#include "dungeon/view/FollowCamera.h"

#include "engine/scene/ComponentType.h"

ENGINE_COMPONENT(FollowCamera);

void FollowCamera::Describe(engine::Fields& fields) {
    fields.Require("target", target);
    fields("isFollow", isFollow);
}

void FollowCamera::Awake() {
    CameraOffset = Object().Position() - target->Position();
    Instance = this;
}

void FollowCamera::LateUpdate() {
    // Where the target is drawn, or the picture would judder with the fixed steps.
    if (isFollow && target) Object().SetPosition(target->DrawnPosition() + CameraOffset);
}
