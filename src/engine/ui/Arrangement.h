#pragma once

#include "engine/content/Fields.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class Flow { Row, Column, Grid };

inline EnumNames NamesOf(Flow) {
    return {"Row", "Column", "Grid"};
}

/// Lines up its object's active children that have a Rect, from the left and from the top.
class Arrangement : public Component {
public:
    Flow flow = Flow::Row;
    /// Of a grid.
    int columns = 2;
    Vec2 spacing{0};
    Spot align;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Arrange();
};

}  // namespace engine
