/*
 * Each frame the text takes the camera's viewing direction rather than facing its position, so
 * texts across the view stay parallel to one another.
 */
#include "dungeon/view/TextLookAt.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(TextLookAt);

void TextLookAt::Describe(Fields& fields) {
    fields("mCamera", mCamera);
}

void TextLookAt::Start() {
    if (!mCamera) mCamera = Camera::Main();
}

void TextLookAt::Update() {
    Object().SetLocalPosition(Vec3(0));
    Object().SetRotation(LookRotation(mCamera->Object().Forward()));
}
