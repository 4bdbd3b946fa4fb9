#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class Template;
}  // namespace engine

/// Dresses the dungeon's floor in the mood of the running level's map.
class Cavern : public engine::Component {
public:
    struct Mood {
        int pool = 0;                        // the map's `LevelPool`
        engine::Ref<engine::Mesh> floor;     // takes the place of the floor's mesh
        engine::Ref<engine::Template> look;  // becomes the floor's child

        void Describe(engine::Fields& fields);
    };

    std::vector<Mood> moods;  // the first also serves a map that has none

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
};
