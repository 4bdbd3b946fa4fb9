#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

/// A test on a floor with blocks laid out on a grid.
class BlockWorldTest : public WorldTest {
protected:
    static constexpr float kCell = 1.5f;
    static constexpr float kBlockHeight = 1.3f;

    static engine::Vec3 Cell(float x, float z) { return {x * kCell, 0, z * kCell}; }

    /// A solid box that stands on `foot`.
    static engine::SceneObject& PutBox(const engine::Vec3& foot, const engine::Vec3& size) {
        engine::SceneObject& box = engine::SceneObject::Create("Box");
        box.SetLocalPose(foot + engine::kUp * (size.y / 2), engine::kNoRotation, size);
        box.Add<engine::BoxCollider>();
        return box;
    }

    /// A row for each z, from 0, with a block at each "#" and "D". Returns the latter, the doors.
    static std::vector<engine::SceneObject*> LayOut(const std::vector<std::string>& rows) {
        const float width = rows[0].size(), depth = rows.size();
        PutBox(Cell((width - 1) / 2, (depth - 1) / 2) - engine::kUp, Cell(width, depth) + engine::kUp);
        std::vector<engine::SceneObject*> doors;
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) {
                if (rows[z][x] == '.') continue;
                engine::SceneObject& block = PutBox(Cell(x, z), {kCell, kBlockHeight, kCell});
                if (rows[z][x] == 'D') doors.push_back(&block);
            }
        }
        return doors;
    }
};
