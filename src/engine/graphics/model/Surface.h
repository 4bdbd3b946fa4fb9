#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// One triangle of a model in the making, clockwise seen from outside.
struct Face {
    std::array<Vec3, 3> corners;
    std::array<Color, 3> colors{};
    bool painted = false;
    bool startsPolygon = true;  // or it is one more piece of the previous face's polygon
    float glow = 0;
    float smoothAngle = 0;  // degrees up to which its shading is rounded into its neighbours'
    int shape = 0;          // only faces of one shape are neighbours

    Vec3 Normal() const;
    void Flip();
};

using Loop = std::vector<Vec3>;

/// Loose triangles, and what modelling does to them.
class Surface {
public:
    std::vector<Face> faces;

    /// Any simple flat outline, clockwise seen from outside. Points that coincide count once.
    void AddPolygon(Loop outline);
    /// Skins loops of equal length. Each runs clockwise seen from the next.
    void AddLoft(const std::vector<Loop>& loops, bool loopsAreClosed = true);
    /// A loft with both ends closed.
    void AddSolid(const std::vector<Loop>& loops);
    void Append(const Surface& other);

    void Transform(const Mat4& matrix);
    /// Corners that coincide stay together.
    void Jitter(const Vec3& reach, uint64_t seed);
    void Stand();
    void AddBackFaces();
    void RemoveBottom();

    /// The bytes that Mesh reads.
    std::string Encode() const;

private:
    std::vector<std::array<Vec3, 3>> CornerNormals() const;
};

}  // namespace engine
