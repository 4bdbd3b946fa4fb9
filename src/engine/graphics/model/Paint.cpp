/*
 * Multiplies colours and glow into the faces of a surface. A group is painted after its shapes, so
 * Colour skips faces that already have a colour, and the innermost "color" wins. "vary" leaves no
 * such mark: it multiplies at every level, and a group can still colour a shape that only varies.
 */
#include "engine/graphics/model/Paint.h"

#include <algorithm>
#include <limits>

#include "engine/core/Gradient.h"

namespace engine {
namespace {

// X, Y and Z double as indices into a Vec3, so they must stay first and in this order.
enum class Gradient { X, Y, Z, Radial };

EnumNames NamesOf(Gradient) {
    return {"x", "y", "z", "radial"};
}

float Along(Gradient gradient, const Vec3& point) {
    return gradient == Gradient::Radial ? glm::length(Vec2(point.x, point.z))
                                        : point[static_cast<int>(gradient)];
}

std::vector<Color> ReadStops(const Field& field, const Palette& palette) {
    if (!field.IsArray()) return {palette.Read(field)};
    std::vector<Color> stops;
    for (const Field& element : field.Elements()) stops.push_back(palette.Read(element));
    if (stops.empty()) field.Fail("expected at least one colour");
    return stops;
}

// The range spans painted faces too. With corners from y = -1 to 3, one at y = 1 gets t = 0.5; a
// surface with no extent takes the first stop.
void Colour(Surface& surface, const std::vector<Color>& stops, Gradient gradient) {
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const Face& face : surface.faces) {
        for (const Vec3& corner : face.corners) {
            low = std::min(low, Along(gradient, corner));
            high = std::max(high, Along(gradient, corner));
        }
    }
    for (Face& face : surface.faces) {
        if (std::exchange(face.painted, true)) continue;
        for (size_t i = 0; i < 3; ++i) {
            const float t = high > low ? (Along(gradient, face.corners[i]) - low) / (high - low) : 0;
            // What a face has so far is white, or the variation that it was given.
            face.colors[i] = face.colors[i] * GradientAt(stops, t);
        }
    }
}

void Vary(Surface& surface, float share, RandomGenerator& random) {
    float factor = 1;
    for (Face& face : surface.faces) {
        // The triangles of one polygon share a factor, which needs them to stand together with the
        // marked one first.
        if (face.startsPolygon) factor = 1 + random.Range(-share, share);
        for (Color& color : face.colors) color = color * Color{factor, factor, factor, 1};
    }
}

}  // namespace

void Paint(Surface& surface, Fields& fields, const Palette& palette, RandomGenerator& random) {
    // A disc or ring is made flat, so a gradient along y would show only one colour.
    Gradient gradient = fields.Take("disc") || fields.Take("ring") ? Gradient::Radial : Gradient::Y;
    fields("gradient", gradient);
    if (const auto color = fields.Take("color")) Colour(surface, ReadStops(*color, palette), gradient);
    if (const auto vary = fields.Take("vary")) Vary(surface, vary->As<float>(), random);
    if (const auto glow = fields.Take("glow")) {
        // The greater glow wins, so a group can brighten its shapes but not dim them.
        for (Face& face : surface.faces) face.glow = std::max(face.glow, glow->As<float>());
    }
}

}  // namespace engine
