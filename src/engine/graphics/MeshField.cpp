/*
 * Lays copies of a mesh out on a jittered grid and draws them at the object's position. LateUpdate
 * lays them out again when the object's scale changes, while Draw only adds the position, so
 * moving the object costs no new layout.
 */
#include "engine/graphics/MeshField.h"

#include <algorithm>

#include "engine/core/RandomGenerator.h"
#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(MeshField);

namespace {

constexpr float kMostAcross = 256;

}  // namespace

void MeshField::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("material", material);
    fields("spacing", spacing);
    fields("margin", margin);
    fields("rows", rows);
    fields("looseness", looseness);
    fields("size", size);
    fields("height", height);
    if (spacing <= 0) fields.Fail("\"spacing\" must be above 0");
}

void MeshField::Draw(DrawList& list) const {
    const Vec4 origin(Object().DrawnPosition(), 0);
    for (Mat4 copy : copies_) {
        // The origin's w is 0, which leaves the 1 in the matrix's last column as it is.
        copy[3] += origin;
        list.Add(mesh, material, copy);
    }
}

void MeshField::LateUpdate() {
    // Only a new scale triggers this; changing the spacing or another field later does not.
    if (Object().Scale() != laidOutFor_) LayOut();
}

void MeshField::LayOut() {
    laidOutFor_ = Object().Scale();
    const Vec2 area = Vec2(laidOutFor_.x, laidOutFor_.z) + 2 * margin;
    // An area 12 long with a spacing of 5 gives 2.4, rounded to 2 copies that stand 6 apart.
    const glm::ivec2 count(glm::clamp(glm::round(area / spacing), 1.0f, kMostAcross));
    // Seeded by the count, so the same grid with the same settings looks the same each time.
    RandomGenerator random(static_cast<uint64_t>(count.x * count.y));
    const auto upTo = [&](float most) { return random.Range(-most, most); };

    copies_.clear();
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) {
            // Tells how far the cell is from the nearest edge: with 1 row, a grid of 4 by 4 keeps
            // its outer 12 cells.
            if (rows > 0 && std::min({x, z, count.x - 1 - x, count.y - 1 - z}) >= rows) continue;
            const Vec2 cell = Vec2(x, z) + 0.5f + Vec2{upTo(looseness), upTo(looseness)};
            const Vec2 place = (cell / Vec2(count) - 0.5f) * area;
            const Quat turn = AngleAxis(upTo(180), kUp);
            copies_.push_back(Compose({place.x, 0, place.y}, turn, size * Vec3(1, 1 + upTo(height), 1)));
        }
    }
}

}  // namespace engine
