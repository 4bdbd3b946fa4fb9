#pragma once

#include <vector>

#include "engine/ui/Image.h"

/// Names the thing that a cell shows, for tables that hold no names.
class NameLabel : public engine::Component {
public:
    /// The things' ids, whose names are the Language rows from `firstRow` on, in the same order.
    std::vector<int> ids;
    int firstRow = 0;
    /// Optionally an image beside the name, and its sprite for each of the ids.
    engine::Handle<engine::Image> picture;
    std::vector<engine::Ref<engine::Sprite>> sprites;

    /// Fills the cell's label, if it has one. An id that is not listed has no name.
    static void Show(const engine::SceneObject& cell, int id);

    void Describe(engine::Fields& fields) override;
};
