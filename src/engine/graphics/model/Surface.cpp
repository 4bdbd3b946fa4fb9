/*
 * Builds a model as loose triangles and packs them into bytes for a mesh. Outlines enter through
 * AddPolygon, which lofts and solids also use, and are cut into faces that share no data. Later
 * steps work on the face list in place, and matching points are found again by position: exactly
 * by PlaceKey, or within a small distance where an outline is tidied up. Encode comes last, since
 * it computes the shading normals from the faces as they then stand.
 */
#include "engine/graphics/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/content/Bytes.h"
#include "engine/core/RandomGenerator.h"
#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

constexpr float kWeldDistance = 1e-4f;
constexpr float kSteepestSeenFromAbove = -0.7f;  // a normal's y

/// The same number for points that coincide.
uint64_t PlaceKey(const Vec3& point) {
    // Round coordinates lie in the middle of a step, where rounding errors cannot tip them over.
    constexpr double kStep = 1.0 / 8000;
    // Each axis is mixed into the result of the one before, so (1, 2, 0) and (2, 1, 0) get
    // different keys. A coordinate of 0.5 counts as step 4000.
    uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis)
        key = RandomGenerator(key + std::llround(point[axis] / kStep)).Next();
    return key;
}

void DropRepeatedPoints(Loop& outline) {
    const auto coincide = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < kWeldDistance; };
    outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
    // The outline is a ring, so its end is also compared with its start, which std::unique does
    // not do.
    if (outline.size() > 1 && coincide(outline.front(), outline.back())) outline.pop_back();
}

/// The corner at `index` with its two neighbours.
std::array<Vec3, 3> CornerOf(const Loop& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

/// Whether the corner can be cut off: it is convex and holds no other point.
bool IsEar(const Loop& outline, size_t index, const Vec3& normal) {
    // Positive when the point lies on the inner side of the edge. Only the sign matters, so the
    // normal need not have unit length.
    const auto side = [&](const Vec3& from, const Vec3& to, const Vec3& point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    const auto [a, b, c] = CornerOf(outline, index);
    if (side(a, b, c) <= 0) return false;
    for (const Vec3& point : outline) {
        // Compared by value, since an outline may pass through the same place twice, and such a
        // twin must not block the ear.
        if (point == a || point == b || point == c) continue;
        // A point exactly on an edge counts as inside, so no cut runs through another corner.
        if (side(a, b, point) >= 0 && side(b, c, point) >= 0 && side(c, a, point) >= 0) return false;
    }
    return true;
}

// Rounds to bytes: a normal's 0.5 becomes 64 of 127, a colour's 0.5 becomes 128 of 255. Glow and
// colour are clamped first so that they cannot overflow, and glow takes the byte after the normal.
Vertex Pack(const Vec3& position, const Vec3& normal, const Color& color, float glow) {
    const auto toSigned = [](float value) { return static_cast<int8_t>(std::lround(value * 127)); };
    const auto toByte = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {position,
            {toSigned(normal.x), toSigned(normal.y), toSigned(normal.z)},
            toSigned(Clamp01(glow)),
            {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}};
}

}  // namespace

Vec3 Face::Normal() const {
    // The edges are normalized first, so the cross product's length depends on the angle between
    // them and not on the triangle's size. AddPolygon takes a zero result to mean a triangle
    // without area.
    return Normalized(glm::cross(Normalized(corners[1] - corners[0]), Normalized(corners[2] - corners[0])));
}

// Reverses the winding and so the normal. The colours move along with their corners.
void Face::Flip() {
    std::swap(corners[1], corners[2]);
    std::swap(colors[1], colors[2]);
}

void Surface::AddPolygon(Loop outline) {
    DropRepeatedPoints(outline);
    Vec3 normal(0);
    for (size_t i = 2; i < outline.size(); ++i) {
        // The sum over a fan of triangles points the right way even for a concave outline, because
        // triangles outside it count negatively.
        normal += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    const size_t first = faces.size();
    // Each pass removes one corner, so five points give three triangles, less those without area.
    while (outline.size() >= 3) {
        size_t ear = 0;
        // An outline that crosses itself may have no ear; then its last corner goes.
        while (ear + 1 < outline.size() && !IsEar(outline, ear, normal)) ++ear;
        // Compares with the faces kept so far, so the mark goes to the first triangle that has an
        // area, even if earlier ones were dropped.
        const Face face{.corners = CornerOf(outline, ear), .startsPolygon = faces.size() == first};
        if (face.Normal() != Vec3(0)) faces.push_back(face);
        outline.erase(outline.begin() + static_cast<long>(ear));
    }
}

void Surface::AddLoft(const std::vector<Loop>& loops, bool loopsAreClosed) {
    for (size_t level = 1; level < loops.size(); ++level) {
        const Loop &lower = loops[level - 1], &upper = loops[level];
        // Closed loops of four points give four quads per level, open ones three. Where a loop
        // shrinks to a single point, AddPolygon drops the repeated points and the quads become
        // triangles.
        for (size_t i = 0; i < lower.size() - !loopsAreClosed; ++i) {
            const size_t next = (i + 1) % lower.size();
            AddPolygon({lower[i], lower[next], upper[next], upper[i]});
        }
    }
}

// Needs at least one loop. The last loop already runs clockwise seen from beyond it, while the
// first must be reversed to face the other way.
void Surface::AddSolid(const std::vector<Loop>& loops) {
    AddPolygon(loops.back());
    AddLoft(loops);
    AddPolygon({loops.front().rbegin(), loops.front().rend()});
}

// The other surface must not be this one, because a vector cannot insert a range of its own
// elements. AddBackFaces passes a copy for that reason.
void Surface::Append(const Surface& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
}

void Surface::Transform(const Mat4& matrix) {
    const bool mirrors = IsMirroring(matrix);
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) corner = matrix * Vec4(corner, 1);
        // Mirroring turns the winding round, so the faces are flipped to keep their outside
        // outside.
        if (mirrors) face.Flip();
    }
}

void Surface::Jitter(const Vec3& reach, uint64_t seed) {
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) {
            // The offset depends only on the seed and the corner's place, so corners with the same
            // key move alike and no gap opens between faces.
            corner += reach * RandomGenerator(seed + PlaceKey(corner)).InsideUnitSphere();
        }
    }
}

void Surface::Stand() {
    // Without faces this value stays, but then Transform has nothing to move.
    float lowest = std::numeric_limits<float>::max();
    for (const Face& face : faces) {
        for (const Vec3& corner : face.corners) lowest = std::min(lowest, corner.y);
    }
    Transform(Compose({0, -lowest, 0}, kNoRotation, Vec3(1)));
}

void Surface::AddBackFaces() {
    Surface back = *this;
    for (Face& face : back.faces) face.Flip();
    Append(back);
}

void Surface::RemoveBottom() {
    // Drops faces whose normal is within about 46 degrees of straight down. Walls, with a y of 0,
    // stay.
    std::erase_if(faces, [](const Face& face) { return face.Normal().y < kSteepestSeenFromAbove; });
}

std::vector<std::array<Vec3, 3>> Surface::CornerNormals() const {
    struct Share {
        Vec3 normal;
        float weight;
    };
    // Weighing by the corner's angle makes it all the same how a polygon was cut into triangles.
    std::map<std::pair<int, uint64_t>, std::vector<Share>> meeting;
    for (const Face& face : faces) {
        // Flat faces neither take part in their neighbours' shading nor get rounded themselves.
        if (face.smoothAngle <= 0) continue;
        for (size_t i = 0; i < 3; ++i) {
            const Vec3& at = face.corners[i];
            const float angle = AngleBetween(face.corners[(i + 1) % 3] - at, face.corners[(i + 2) % 3] - at);
            meeting[{face.shape, PlaceKey(at)}].push_back({face.Normal(), angle});
        }
    }

    std::vector<std::array<Vec3, 3>> normals;
    for (const Face& face : faces) {
        const Vec3 own = face.Normal();
        normals.push_back({own, own, own});
        for (size_t i = 0; i < 3 && face.smoothAngle > 0; ++i) {
            Vec3 sum(0);
            for (const Share& share : meeting[{face.shape, PlaceKey(face.corners[i])}]) {
                // Each face judges by its own limit: at 30 degrees, a neighbour tilted by 45 is
                // left out. The face's own share is in the list too.
                if (AngleBetween(own, share.normal) <= face.smoothAngle) sum += share.normal * share.weight;
            }
            normals.back()[i] = Normalized(sum);
        }
    }
    return normals;
}

std::string Surface::Encode() const {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::map<std::array<char, sizeof(Vertex)>, uint16_t> known;
    const auto normals = CornerNormals();
    for (size_t index = 0; index < faces.size(); ++index) {
        const Face& face = faces[index];
        for (size_t i = 0; i < 3; ++i) {
            const Vertex vertex = Pack(face.corners[i], normals[index][i], face.colors[i], face.glow);
            // Vertices are compared after packing, so those that differ by less than the rounding
            // are shared. For a known vertex, emplace changes nothing and returns the earlier
            // index. Indices have 16 bits, which can name 65536 distinct vertices.
            const auto [place, isNew] =
                known.emplace(std::bit_cast<std::array<char, sizeof(Vertex)>>(vertex), vertices.size());
            if (isNew) vertices.push_back(vertex);
            indices.push_back(place->second);
        }
    }
    ByteWriter writer;
    writer.WriteArray(vertices);
    writer.WriteArray(indices);
    return std::move(writer.bytes);
}

}  // namespace engine
