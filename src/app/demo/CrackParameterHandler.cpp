/*
 * Ties a menu of text fields and toggles to the crack material, in both directions. Awake
 * registers callbacks that carry finished edits into the material. While a toggle is on, Update
 * moves its value along a sine wave and writes the material's values back into the fields. Q shows
 * or hides the canvas, and the camera glides to the position that suits the menu's state.
 */
#include "app/demo/CrackParameterHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"

using namespace engine;

ENGINE_COMPONENT(CrackParameterHandler);

namespace {

// Mean plus or minus swing: the thickness runs from 0 to 0.2, and the amount in the next line from
// 32 to 96.
constexpr float kMeanThickness = 0.1f, kThicknessSwing = 0.1f;
constexpr float kMeanAmount = 64, kAmountSwing = 32;
const Vec3 kCameraBesideMenu{-1.27f, 0, 0};
constexpr float kCameraPace = 5;  // share of the way in a second

template <class Number>
Number NumberOrZero(const std::string& input, std::string_view complaint) {
    // The value set before is not kept: "abc" typed as the X offset puts that offset back to 0.
    const auto number = ParseNumber<Number>(input);
    if (!number) CrackParameterHandler::ErrorOut(complaint);
    return number.value_or(0);
}

}  // namespace

void CrackParameterHandler::Describe(Fields& fields) {
    fields.Require("cracksRenderer", cracksRenderer);
    fields.Require("oXField", oXField);
    fields.Require("oYField", oYField);
    fields.Require("thicknessField", thicknessField);
    fields.Require("sizeField", sizeField);
    fields("thicknessToggle", thicknessToggle);
    fields("sizeToggle", sizeToggle);
}

void CrackParameterHandler::Awake() {
    thicknessField->onEndEdit.Add(this, [this](const std::string& input) { UpdateThickness(input); });
    sizeField->onEndEdit.Add(this, [this](const std::string& input) { UpdateSize(input); });
    oXField->onEndEdit.Add(this, [this](const std::string& input) { UpdateOffsetX(input); });
    oYField->onEndEdit.Add(this, [this](const std::string& input) { UpdateOffsetY(input); });
    // Without its toggle a value is edited by text alone, unless other code calls the public
    // ToggleAnimate methods.
    if (thicknessToggle)
        thicknessToggle->onValueChanged.Add(this, [this](bool on) { ToggleAnimateThickness(on); });
    if (sizeToggle) sizeToggle->onValueChanged.Add(this, [this](bool on) { ToggleAnimateSize(on); });
}

void CrackParameterHandler::Update() {
    if (animateFields[0] || animateFields[1]) Animate();
    if (Input::Current().WentDown(Key::Q)) {
        menuShown = !menuShown;
        // Disables the canvas and not the whole object, so this component still gets its Update
        // and can see the next press of Q.
        Object().Require<Canvas>().SetEnabled(menuShown);
    }
    SlideCamera();
}

void CrackParameterHandler::Animate() {
    Material& material = cracksRenderer->material;
    // Runs from -1 to 1. At 0.5 the thickness is 0.15 and the amount 80.
    const float wave = static_cast<float>(std::sin(Time::Now()));
    if (animateFields[0])
        material.SetFloat(Material::kCrackThickness, wave * kThicknessSwing + kMeanThickness);
    // The amount is an integer and the cast drops the fraction: a wave of 0.1 gives 67.2, which is
    // set as 67.
    if (animateFields[1])
        material.SetInt(Material::kCrackAmount, static_cast<int>(wave * kAmountSwing + kMeanAmount));
    // Refreshes both fields, even when just one of the values is animated.
    PopulateFields();
}

void CrackParameterHandler::SlideCamera() const {
    // Runs every frame, so the scene needs a main camera for as long as this component is enabled.
    SceneObject& camera = Camera::Main()->Object();
    const Vec3 goal = menuShown ? kCameraBesideMenu : Vec3(0);
    // Covers a share of the distance that is left, so the camera slows as it arrives: a frame of
    // 0.02 s moves it a tenth of the way. The clamp keeps frames longer than 0.2 s from
    // overshooting the goal.
    camera.SetLocalPosition(glm::mix(camera.LocalPosition(), goal, Clamp01(Time::Delta() * kCameraPace)));
}

void CrackParameterHandler::PopulateFields() {
    const Material& material = cracksRenderer->material;
    thicknessField->SetText(fmt::format("{}", material.GetFloat(Material::kCrackThickness)));
    sizeField->SetText(fmt::format("{}", material.GetInt(Material::kCrackAmount)));
}

void CrackParameterHandler::UpdateThickness(const std::string& input) {
    cracksRenderer->material.SetFloat(Material::kCrackThickness,
                                      NumberOrZero<float>(input, "Thickness must be a float value."));
}

void CrackParameterHandler::UpdateSize(const std::string& input) {
    cracksRenderer->material.SetInt(Material::kCrackAmount,
                                    NumberOrZero<int>(input, "Size must be a float value."));
}

void CrackParameterHandler::UpdateOffsetX(const std::string& input) {
    // The material takes the offset as one vector. Keeping it in a member lets an edit of X leave
    // Y as it was, and the other way round.
    offset.x = NumberOrZero<float>(input, "Offset X must be a float value.");
    cracksRenderer->material.SetVector(Material::kNoiseOffset, offset);
}

void CrackParameterHandler::UpdateOffsetY(const std::string& input) {
    offset.y = NumberOrZero<float>(input, "Offset Y must be a float value.");
    cracksRenderer->material.SetVector(Material::kNoiseOffset, offset);
}

void CrackParameterHandler::ErrorOut(std::string_view msg) {
    Log::Error(msg);
}
