/*
 * Makes the surface of a single shape from its JSON members. MakeShape looks up the first name in
 * kShapes that is present and calls its function, which reads the other members it knows from the
 * same fields. Round shapes draw a profile of radius and height that Sweep turns about the y axis;
 * box, extrusion and tube stack loops of equal length into a solid. The order of points decides
 * which way faces look, so profiles and outlines are brought to one direction first.
 */
#include "engine/graphics/model/Shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullCircle = 360;

/// Points of a flat figure; for a shape of revolution, radius and height.
using Profile = std::vector<Vec2>;

template <class Point>
std::vector<Point> ReadPoints(const Field& field, size_t least) {
    auto points = field.As<std::vector<Point>>();
    if (points.size() < least) field.Fail(fmt::format("expected at least {} points", least));
    return points;
}

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Sums twice the signed area: the unit square taken counter-clockwise gives 2, and clockwise -2. A
// repeated last point adds nothing.
bool RunsBackwards(const Profile& figure) {
    float area = 0;
    for (size_t i = 0; i < figure.size(); ++i) {
        const Vec2 a = figure[i], b = figure[(i + 1) % figure.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area < 0;
}

/// Turns profiles about the y axis.
struct Sweep {
    Sweep(Fields& fields, int usualSides) : arc(fields.ValueOr("arc", kFullCircle)) {
        // A closed ring needs 3 sides to enclose anything, while a part of one can do with a
        // single side. IsWhole reads arc, which is already set here.
        sides = ReadCount(fields, "sides", usualSides, IsWhole() ? 3 : 1);
        if (arc <= 0) fields.Fail("\"arc\" must be above 0");
    }

    bool IsWhole() const { return arc >= kFullCircle; }

    // Makes one loop per profile point. Angle 0 points along +z and 90 along +x. Four sides of a
    // whole circle put corners at 45, 135, 225 and 315; an arc of 90 with 2 sides gives -45, 0 and
    // 45, one point more than it has sides, as its ends do not meet.
    std::vector<Loop> Loops(const Profile& profile) const {
        const float step = std::min(arc, kFullCircle) / static_cast<float>(sides);
        const float start = IsWhole() ? step / 2 : -arc / 2;  // a whole shape shows a flat face to the front
        std::vector<Loop> loops;
        for (const Vec2& point : profile) {
            Loop& loop = loops.emplace_back();
            for (int i = 0; i < sides + !IsWhole(); ++i) {
                const Vec2 outwards = OnCircle(start + step * static_cast<float>(i)) * point.x;
                loop.emplace_back(outwards.y, point.y, outwards.x);
            }
        }
        return loops;
    }

    Surface Sheet(const Profile& profile) const {
        Surface surface;
        surface.AddLoft(Loops(profile), IsWhole());
        return surface;
    }

    /// A profile that does not end where it starts is closed through the axis.
    Surface Solid(Profile profile) const {
        const bool isOpen = profile.front() != profile.back();
        Profile section = profile;
        // Runs from the last point to the axis, along it to the height of the first point, and
        // back out to that point. This gives both a figure whose direction can be tested and the
        // outline of a cut.
        if (isOpen) section.insert(section.end(), {{0, profile.back().y}, {0, profile[0].y}, profile[0]});
        if (RunsBackwards(section)) {
            std::ranges::reverse(section);
            // Both are turned round together, as either may be the one that is swept.
            std::ranges::reverse(profile);
        }
        Surface surface;
        // A whole, open profile needs no wall along the axis, so its loops go to AddSolid as they
        // are.
        if (isOpen && IsWhole()) {
            surface.AddSolid(Loops(profile));
            return surface;
        }
        surface = Sheet(section);
        // A closed section turned all the way round, such as a torus, has no ends to cover.
        if (IsWhole()) return surface;
        Loop firstCut, lastCut;
        for (const Loop& loop : Loops(section)) {
            firstCut.push_back(loop.front());
            // Collected in reverse, so that the two cuts face opposite ways.
            lastCut.insert(lastCut.begin(), loop.back());
        }
        surface.AddPolygon(firstCut);
        surface.AddPolygon(lastCut);
        return surface;
    }

    float arc;
    int sides;
};

// Includes both ends, so 4 steps from -90 to 90 give -90, -45, 0, 45 and 90. At least one step is
// needed, as the count divides.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        profile.push_back(centre + radius * OnCircle(glm::mix(from, to, static_cast<float>(i) / steps)));
    }
}

// Stretches a shape that was built with radius 1, so the size holds radii: (2, 1, 1) is 4 units
// wide.
Surface Scaled(Surface surface, const Field& size) {
    surface.Transform(Compose(Vec3(0), kNoRotation, size.As<Vec3>()));
    return surface;
}

Surface Box(const Field& size, Fields& fields) {
    const Vec3 half = size.As<Vec3>() / 2.0f;
    // Held to the smallest half, so that opposite bevels meet at most in the middle and do not
    // cross.
    const float bevel = std::min({fields.ValueOr("bevel", 0.0f), half.x, half.y, half.z});
    const Vec2 taper = fields.ValueOr("taper", Vec2(1));
    // Each loop has eight points even where cut is 0 and they fall together in pairs, so that the
    // loops match point by point. With half sizes of 1 and a bevel of 0.25, the end loops reach
    // 0.75 and the middle ones 1, their corners cut back to 0.75.
    const auto loop = [&](float y, float inset, float cut) {
        // Goes from 1 at the bottom to the taper at the top: a taper of 0.5 gives 0.75 halfway up.
        // A box without height keeps the scale of the bottom.
        const Vec2 scale = glm::mix(Vec2(1), taper, half.y > 0 ? (y / half.y + 1) / 2 : 0);
        const Vec2 outer = (Vec2(half.x, half.z) - inset) * scale, inner = outer - cut * scale;
        return Loop{{inner.x, y, outer.y},  {outer.x, y, inner.y},   {outer.x, y, -inner.y},
                    {inner.x, y, -outer.y}, {-inner.x, y, -outer.y}, {-outer.x, y, -inner.y},
                    {-outer.x, y, inner.y}, {-inner.x, y, outer.y}};
    };
    Surface surface;
    surface.AddSolid({loop(-half.y, bevel, 0), loop(bevel - half.y, 0, bevel), loop(half.y - bevel, 0, bevel),
                      loop(half.y, bevel, 0)});
    return surface;
}

Surface Sphere(const Field& size, Fields& fields) {
    Profile profile;
    // One ring would join the poles by a line along the axis and enclose nothing, hence at least
    // 2.
    AddArc(profile, Vec2(0), 1, -90, 90, ReadCount(fields, "rings", 5, 2));
    return Scaled(Sweep(fields, 8).Solid(profile), size);
}

Surface Dome(const Field& size, Fields& fields) {
    Profile profile;
    // Starts at the rim, not at a pole, so the profile is open there and Solid gives the dome a
    // flat base.
    AddArc(profile, Vec2(0), 1, 0, 90, ReadCount(fields, "rings", 3, 1));
    return Scaled(Sweep(fields, 8).Solid(profile), size);
}

// Splits a triangle into four and pushes the middles of its edges out to the unit sphere, so the
// corners must already lie on it. The four keep the winding of the original. Each level multiplies
// the count by 4: 20 triangles at detail 3 become 1280.
void AddRounded(Surface& surface, const Vec3& a, const Vec3& b, const Vec3& c, int detail) {
    if (detail == 0) return surface.AddPolygon({a, b, c});
    const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
    AddRounded(surface, a, ab, ca, detail - 1);
    AddRounded(surface, b, bc, ab, detail - 1);
    AddRounded(surface, c, ca, bc, detail - 1);
    AddRounded(surface, ab, bc, ca, detail - 1);
}

Surface Ico(const Field& size, Fields& fields) {
    const int detail = ReadCount(fields, "detail", 0, 0, 3);
    // Ten points zigzag round the equator, between the two poles.
    const auto belt = [](int index) {
        // The index wraps, since the last round of the loop below asks for points 10 and 11.
        const Vec2 outwards = OnCircle(static_cast<float>(index % 10) * 36);
        return Normalized({outwards.y, index % 2 ? -0.5f : 0.5f, outwards.x});
    };
    Surface surface;
    // Five rounds of four triangles make the 20 sides: one at the top, two in the belt and one at
    // the bottom.
    for (int i = 0; i < 10; i += 2) {
        AddRounded(surface, kUp, belt(i), belt(i + 2), detail);
        AddRounded(surface, belt(i), belt(i + 1), belt(i + 2), detail);
        AddRounded(surface, belt(i + 1), belt(i + 3), belt(i + 2), detail);
        AddRounded(surface, -kUp, belt(i + 3), belt(i + 1), detail);
    }
    return Scaled(surface, size);
}

Surface Cylinder(const Field& size, Fields& fields) {
    const float radius = size.As<Vec2>().x, half = size.As<Vec2>().y / 2;
    const float top = fields.ValueOr("top", radius);
    // Also held to both radii, so that no profile point crosses the axis. A radius of 1, a height
    // of 2 and a bevel of 0.25 give (0.75, -1), (1, -0.75), (1, 0.75) and (0.75, 1).
    const float bevel = std::min({fields.ValueOr("bevel", 0.0f), half, radius, top});
    return Sweep(fields, 8).Solid(
        {{radius - bevel, -half}, {radius, bevel - half}, {top, half - bevel}, {top - bevel, half}});
}

Surface Cone(const Field& size, Fields& fields) {
    const float radius = size.As<Vec2>().x, half = size.As<Vec2>().y / 2;
    return Sweep(fields, 8).Solid({{radius, -half}, {0, half}});
}

Surface Capsule(const Field& size, Fields& fields) {
    // The height includes the round ends: radius 0.5 and height 2 put the centres at -0.5 and 0.5.
    // A height below twice the radius leaves a sphere.
    const float radius = size.As<Vec2>().x, half = std::max(0.0f, size.As<Vec2>().y / 2 - radius);
    const int rings = ReadCount(fields, "rings", 2, 1);
    Profile profile;
    AddArc(profile, {0, -half}, radius, -90, 0, rings);
    AddArc(profile, {0, half}, radius, 0, 90, rings);
    return Sweep(fields, 8).Solid(profile);
}

Surface Torus(const Field& size, Fields& fields) {
    Profile profile;
    AddArc(profile, {size.As<Vec2>().x, 0}, size.As<Vec2>().y, 0, kFullCircle,
           ReadCount(fields, "rings", 5, 3));
    // Rounding keeps the cosine and sine of 360 degrees from matching those of 0 exactly. Solid
    // compares the ends exactly, and would otherwise close the tube through the axis.
    profile.back() = profile.front();
    return Sweep(fields, 12).Solid(profile);
}

Surface Lathe(const Field& points, Fields& fields) {
    // The points may run up or down, as Solid turns them round. Repeating the first one at the end
    // makes a hollow ring.
    return Sweep(fields, 8).Solid(ReadPoints<Vec2>(points, 2));
}

Surface Extrusion(const Field& points, Fields& fields) {
    constexpr float kShortestMitre = 0.3f;  // keeps a sharp tip's bevel from shooting through the shape
    Profile outline = ReadPoints<Vec2>(points, 3);
    // The mitres below take their side from the direction of the outline, so a reversed one would
    // move the bevel the wrong way.
    if (RunsBackwards(outline)) std::ranges::reverse(outline);
    const float half = fields.ValueOr("depth", 0.1f) / 2, bevel = fields.ValueOr("bevel", 0.0f);
    const auto loop = [&](float z, float inset) {
        Loop result;
        for (size_t i = 0, count = outline.size(); i < count; ++i) {
            const Vec3 in = Normalized({outline[i] - outline[(i + count - 1) % count], 0});
            const Vec3 out = Normalized({outline[(i + 1) % count] - outline[i], 0});
            // Dividing by 1 + dot moves both edges by exactly the inset: the mitre is 1 long on a
            // straight run and 1.41 at a right angle. At a tip with a dot of -0.9 it would be
            // 4.47, and the limit brings it down to 1.49.
            const Vec3 mitre =
                glm::cross(kForward, in + out) / std::max(1 + glm::dot(in, out), kShortestMitre);
            result.push_back(Vec3(outline[i], z) + mitre * inset);
        }
        return result;
    };
    // With a depth of 0.1 and a bevel of 0.02 the loops stand at -0.05, -0.03, 0.03 and 0.05. A
    // bevel deeper than half the depth leaves no straight wall.
    const float wall = std::max(0.0f, half - bevel);
    Surface surface;
    surface.AddSolid({loop(-half, bevel), loop(-wall, 0), loop(wall, 0), loop(half, bevel)});
    return surface;
}

/// A Catmull-Rom curve through the points.
std::vector<Vec4> Curve(const std::vector<Vec4>& points, int pieces) {
    std::vector<Vec4> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec4 b = points[i], c = points[i + 1];
        // An end has no neighbour beyond it, so one is mirrored from the other side. Two points
        // alone thus give a straight, evenly spaced line.
        const Vec4 a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const Vec4 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        // Leaves out the end of the span, which the next span starts with; the very last point is
        // added after the loop. Three points in 4 pieces give 9.
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            const Vec4 square = 2.0f * a - 5.0f * b + 4.0f * c - d, cube = 3.0f * (b - c) + d - a;
            curve.push_back(b + 0.5f * t * (c - a + t * (square + t * cube)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Surface Tube(const Field& points, Fields& fields) {
    // The fourth number of a point is the radius there, and it is smoothed along with the
    // position.
    const std::vector<Vec4> path = Curve(ReadPoints<Vec4>(points, 2), ReadCount(fields, "curve", 1, 1));
    const int sides = ReadCount(fields, "sides", 5, 3);
    std::vector<Loop> loops;
    Quat frame = kNoRotation;  // carried along the path, so that the tube does not twist
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 at = path[i], before = path[i ? i - 1 : 0], after = path[std::min(i + 1, path.size() - 1)];
        // Averages the directions in and out, so that a bend is cut evenly. At either end one
        // difference is zero, so Normalized has to cope with a vector of length 0.
        const Vec3 heading = Normalized(at - before) + Normalized(after - at);
        // Turns the last frame by just the angle between the two headings, which keeps matching
        // sides in line from loop to loop.
        frame = i == 0 ? LookRotation(heading) : FromToRotation(frame * kForward, heading) * frame;
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 outwards = OnCircle(90 + kFullCircle * static_cast<float>(side) / sides);
            // The curve can overshoot below zero between a thick and a thin point.
            loop.push_back(at + frame * Vec3(outwards * std::max(0.0f, path[i].w), 0));
        }
    }
    Surface surface;
    surface.AddSolid(loops);
    return surface;
}

Surface Plane(const Field& size, Fields& fields) {
    // Rounded to whole numbers so that the float loops below end exactly on the far edge; 2 cells
    // give 3 points a row.
    const Vec2 cells = glm::round(glm::clamp(fields.ValueOr("cells", Vec2(1)), 1.0f, 256.0f));
    std::vector<Loop> rows;
    for (float z = 0; z <= cells.y; ++z) {
        Loop& row = rows.emplace_back();
        // Counting x down sets the winding, and so the side that the plane faces.
        for (float x = cells.x; x >= 0; --x) {
            const Vec2 point = (Vec2(x, z) / cells - 0.5f) * size.As<Vec2>();
            row.emplace_back(point.x, 0, point.y);
        }
    }
    Surface surface;
    surface.AddLoft(rows, /*loopsAreClosed=*/false);
    return surface;
}

Surface Band(float inner, float outer, Fields& fields) {
    const auto color = fields.Take("color");
    // Colours are kept at corners, so each stop needs a circle of its own: 3 stops ask for 2
    // rings. Paint reads the same "color" later.
    const int steps = color && color->IsArray() ? static_cast<int>(color->Elements().size()) - 1 : 1;
    const int rings = ReadCount(fields, "rings", std::max(steps, 1), 1);
    Profile profile;
    // From the outside in, as the direction of the profile decides which side the band faces.
    for (int i = 0; i <= rings; ++i)
        profile.emplace_back(glm::mix(outer, inner, static_cast<float>(i) / rings), 0);
    return Sweep(fields, 12).Sheet(profile);
}

Surface Disc(const Field& radius, Fields& fields) {
    return Band(0, radius.As<float>(), fields);
}

Surface Ring(const Field& radii, Fields& fields) {
    return Band(radii.As<Vec2>().x, radii.As<Vec2>().y, fields);
}

constexpr std::pair<std::string_view, Surface (*)(const Field&, Fields&)> kShapes[] = {
    {"box", Box},   {"sphere", Sphere},   {"dome", Dome},   {"ico", Ico},     {"cylinder", Cylinder},
    {"cone", Cone}, {"capsule", Capsule}, {"torus", Torus}, {"lathe", Lathe}, {"extrude", Extrusion},
    {"tube", Tube}, {"plane", Plane},     {"disc", Disc},   {"ring", Ring}};

}  // namespace

std::optional<Surface> MakeShape(Fields& fields) {
    for (const auto& [name, make] : kShapes) {
        if (const auto size = fields.Take(name)) return make(*size, fields);
    }
    return std::nullopt;
}

// The fallback is returned unchecked, so callers must pass one that is within their own range.
int ReadCount(Fields& fields, std::string_view name, int fallback, int least, int most) {
    const auto field = fields.Take(name);
    if (!field) return fallback;
    const int count = field->As<int>();
    if (count < least || count > most)
        field->Fail(fmt::format("expected a number from {} to {}", least, most));
    return count;
}

}  // namespace engine
