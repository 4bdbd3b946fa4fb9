/*
 * Picks the few point lights that count most for a view and hands them to a shader along with the
 * atmosphere. Visible lights are ranked by their distance from the spot the camera looks at, not
 * from the camera itself. The choice is made once, in the constructor, and Apply can then repeat
 * it for any number of shaders. The view is held by reference and must outlive the object.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

#include "engine/graphics/PointLight.h"
#include "engine/render/GlObjects.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kFarthestFocus = 60;  // units ahead
constexpr float kLevelFocus = 10;     // units ahead, for a camera that looks along the ground
constexpr float kHandOver = 2;        // units over which a light fades before a nearer one takes its place

struct Candidate {
    const PointLight* light;
    Vec3 position;
    float distance;
};

/// Where the middle of the screen meets the ground.
Vec3 FocusOf(const View& view) {
    // The distance along the view at which the height reaches 0: from 10 units up, with forward.y
    // at -0.5, it is 20. A camera that looks up, or whose ground lies too far off, takes the fixed
    // distance instead.
    const float ahead = view.forward.y < 0 ? -view.position.y / view.forward.y : 0;
    return view.position + view.forward * (ahead > 0 && ahead < kFarthestFocus ? ahead : kLevelFocus);
}

std::vector<Candidate> NearestFirst(const View& view) {
    const Vec3 focus = FocusOf(view);
    std::vector<Candidate> candidates;
    for (const PointLight* light : PointLight::Live()) {
        const Vec3 position = light->Object().DrawnPosition();
        // A range of zero must not get through, as the constructor divides by its square.
        if (light->intensity > 0 && light->range > 0 && view.Sees(position, light->range)) {
            candidates.push_back({light, position, glm::distance(position, focus)});
        }
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    return candidates;
}

}  // namespace

Lighting::Lighting(const View& view) : view_(view), air_(Environment::Current()) {
    const std::vector<Candidate> candidates = NearestFirst(view);
    for (size_t i = 0; i < std::min(kPointLights, candidates.size()); ++i) {
        const auto& [light, position, distance] = candidates[i];
        const bool isContested = candidates.size() > kPointLights;
        // The first light left out sets the limit, so a light has faded to nothing by the time the
        // two change places. If that one is 10 units away, a light at 9 shines at half strength
        // and one at 8 or nearer in full. Places left empty stay black.
        const float fade =
            isContested ? Clamp01((candidates[kPointLights].distance - distance) / kHandOver) : 1;
        places_[i] = Vec4(position, 1 / (light->range * light->range));
        colors_[i] = light->color.ToVec4() * light->FlickeringIntensity() * fade;
    }
}

void Lighting::Apply(const GlShader& shader) const {
    shader.Set("toClip", view_.toClip);
    shader.Set("eye", view_.position);
    shader.Set("screenSize", view_.size);
    shader.Set("sky", Vec3(air_.sky.ToVec4()));
    shader.Set("ground", Vec3(air_.ground.ToVec4()));
    shader.Set("sun", Vec3(air_.sun.ToVec4()));
    shader.Set("toSun", -Normalized(air_.sunDirection));
    shader.Set("rim", Vec3(air_.rim.ToVec4()));
    shader.Set("background", Vec3(air_.background.ToVec4()));
    // The shader multiplies by the inverse: with fog from 20 to 60, a point 30 away gets (30 - 20)
    // / 40, a quarter of the fog.
    shader.Set("fog", Vec2(air_.fogStart, 1 / (air_.fogEnd - air_.fogStart)));
    shader.Set("vignette", air_.vignette);
    shader.Set("lightPlaces", places_);
    shader.Set("lightColors", colors_);
}

}  // namespace engine
