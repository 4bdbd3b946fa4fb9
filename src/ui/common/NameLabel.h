#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Names the thing that a cell shows, for tables that hold no names.
class NameLabel : public engine::Component {
public:
    /// The things' ids, whose names are the Language rows from `firstRow` on, in the same order.
    std::vector<int> ids;
    int firstRow = 0;

    /// Fills the cell's label, if it has one. An id that is not listed has no name.
    static void Show(const engine::SceneObject& cell, int id);

    void Describe(engine::Fields& fields) override;
};
