#pragma once

#include <array>

#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

/// A menu, on a canvas of its own, that edits or animates a material with the Crack shading. Q hides it.
class CrackParameterHandler : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> cracksRenderer;
    engine::Handle<engine::InputField> oXField, oYField, thicknessField, sizeField;
    engine::Handle<engine::Toggle> thicknessToggle, sizeToggle;  // optional

    std::array<bool, 2> animateFields{};  // the thickness, the amount
    bool menuShown = true;
    engine::Vec4 offset{0};

    void ToggleAnimateThickness(bool toggle) { animateFields[0] = toggle; }
    void ToggleAnimateSize(bool toggle) { animateFields[1] = toggle; }

    // A text that is not a number is logged, and counts as 0.
    void UpdateThickness(const std::string& input);
    void UpdateSize(const std::string& input);
    void UpdateOffsetX(const std::string& input);
    void UpdateOffsetY(const std::string& input);

    /// Writes the material's thickness and amount into their fields.
    void PopulateFields();
    static void ErrorOut(std::string_view msg);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void Animate();
    void SlideCamera() const;
};
