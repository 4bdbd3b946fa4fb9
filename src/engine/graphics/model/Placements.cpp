/*
 * Builds the list of matrices that place the copies of a shape. It starts with the single pose of
 * "at", and each multiplier present replaces the list with its own placements times the old ones.
 * Their order in kMultipliers is therefore the order of nesting. Only Scatter draws from the
 * generator, so the other three give the same result for any seed.
 */
#include "engine/graphics/model/Placements.h"

#include <cmath>

#include "engine/graphics/model/Shapes.h"

namespace engine {
namespace {

using Placements = std::vector<Mat4>;

constexpr int kMostCopies = 4096;

Mat4 ReadPose(Fields& fields, std::string_view positionName) {
    Vec3 position(0), scale(1);
    Quat rotation = kNoRotation;
    fields(positionName, position);
    fields("turn", rotation);
    fields("scale", scale);
    return Compose(position, rotation, scale);
}

int ReadCopyCount(Fields& fields) {
    // ReadCount alone would quietly fall back to 1.
    if (!fields.Take("count")) fields.Fail("\"count\" is missing");
    return ReadCount(fields, "count", 1, 1, kMostCopies);
}

// The shape itself is not added, so an offset of zero must be listed to keep a copy in place.
Placements Copies(const Field& field, RandomGenerator&) {
    Placements placements;
    for (const Vec3& offset : field.As<std::vector<Vec3>>()) {
        placements.push_back(Compose(offset, kNoRotation, Vec3(1)));
    }
    return placements;
}

Placements Repeat(const Field& field, RandomGenerator&) {
    Fields fields(field);
    const Mat4 step = ReadPose(fields, "step");
    Placements placements(ReadCopyCount(fields), Mat4(1));
    fields.RefuseUnknown();
    // Steps compound, turn and scale included: a step of 1 unit with scale 0.5 puts copies at 0, 1
    // and 1.5.
    for (size_t i = 1; i < placements.size(); ++i) placements[i] = placements[i - 1] * step;
    return placements;
}

Placements Around(const Field& field, RandomGenerator&) {
    int count = 0;
    float arc = 360;
    Vec3 axis = kUp;
    if (field.IsObject()) {
        Fields fields(field);
        count = ReadCopyCount(fields);
        fields("arc", arc);
        if (const auto name = fields.Take("axis"))
            axis = Mat4(1)[static_cast<int>(ReadChoice(*name, {"x", "y", "z"}))];
        fields.RefuseUnknown();
    } else {
        count = field.As<int>();
        if (count < 1 || count > kMostCopies) field.Fail("the count is out of range");
    }
    // A fan has a copy at both ends and is centred on 0: an arc of 90 with 3 copies gives -45, 0
    // and 45. A full circle of 4 gives 0, 90, 180 and 270, as its end would fall on its start. A
    // single copy never counts as a fan, which would divide by zero.
    const bool isFan = arc < 360 && count > 1;
    Placements placements;
    for (int i = 0; i < count; ++i) {
        const float angle =
            arc * static_cast<float>(i) / static_cast<float>(count - isFan) - (isFan ? arc / 2 : 0);
        placements.push_back(Compose(Vec3(0), AngleAxis(angle, axis), Vec3(1)));
    }
    return placements;
}

/// Copies strewn at random over a box, a flat ring or a dome.
struct Scattering {
    void Describe(Fields& fields) {
        count = ReadCopyCount(fields);
        fields("box", box);
        fields("ring", ring);
        fields("dome", dome);
        fields("scale", scale);
        fields("tilt", tilt);
        if (box.has_value() + ring.has_value() + dome.has_value() != 1) {
            fields.Fail("expected one of \"box\", \"ring\" and \"dome\"");
        }
    }

    Mat4 Place(int index, RandomGenerator& random) const {
        // Round places follow a loose sunflower spiral, as pure chance makes clumps.
        constexpr float kGoldenAngle = 137.5f, kLooseness = 25;
        // Each index has its own slice of the range, so the copies spread out evenly from first to
        // last.
        const float share = (static_cast<float>(index) + random.Value()) / static_cast<float>(count);
        const float angle = kGoldenAngle * static_cast<float>(index) + random.Range(-kLooseness, kLooseness);
        const Vec3 outwards = AngleAxis(angle, kUp) * kForward;
        Vec3 position(0);
        Quat rotation = kNoRotation;
        if (box) position = *box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
        // Area grows with the square of the radius, so the squares are mixed: halfway between 1
        // and 3 is 2.24, not 2.
        if (ring) position = outwards * std::sqrt(glm::mix(ring->x * ring->x, ring->y * ring->y, share));
        if (dome) {
            // On a sphere, equal steps of height cover equal areas, so share serves as the height.
            const Vec3 direction = outwards * std::sqrt(1 - share * share) + kUp * share;
            position = direction * *dome;
            // The normal of an ellipsoid is the direction divided by its radii. Multiplying by the
            // other two radii gives the same heading without dividing by a radius of 0.
            rotation = FromToRotation(
                kUp, direction * Vec3(dome->y * dome->z, dome->x * dome->z, dome->x * dome->y));
        }
        // Applied on the right, so the copy tilts and spins in its own frame before it is stood on
        // the dome.
        rotation *=
            FromEuler({random.Range(-tilt, tilt), random.Range(0.0f, 360.0f), random.Range(-tilt, tilt)});
        return Compose(position, rotation, Vec3(random.Range(scale.x, scale.y)));
    }

    int count = 1;
    std::optional<Vec3> box, dome;
    std::optional<Vec2> ring;
    Vec2 scale{1};
    float tilt = 0;
};

Placements Scatter(const Field& field, RandomGenerator& random) {
    const auto scattering = field.As<Scattering>();
    Placements placements;
    for (int i = 0; i < scattering.count; ++i) placements.push_back(scattering.Place(i, random));
    return placements;
}

// Later entries wrap earlier ones: 3 "copies" with "around" 4 make 12, the trio repeated at four
// angles.
constexpr std::pair<std::string_view, Placements (*)(const Field&, RandomGenerator&)> kMultipliers[] = {
    {"copies", Copies}, {"repeat", Repeat}, {"around", Around}, {"scatter", Scatter}};

}  // namespace

std::vector<Mat4> ReadPlacements(Fields& fields, RandomGenerator& random) {
    Placements placements{ReadPose(fields, "at")};
    for (const auto& [name, multiply] : kMultipliers) {
        const auto field = fields.Take(name);
        if (!field) continue;
        Placements product;
        for (const Mat4& outer : multiply(*field, random)) {
            // The inner pose applies first, so "at" moves the shape out and "around" then swings
            // it: 2 units along x give a ring of radius 2.
            for (const Mat4& inner : placements) product.push_back(outer * inner);
            if (product.size() > kMostCopies) field->Fail("there are too many copies");
        }
        // Only an empty "copies" list gets here, as the other counts are at least 1.
        if (product.empty()) field->Fail("expected at least one copy");
        placements = std::move(product);
    }
    return placements;
}

}  // namespace engine
