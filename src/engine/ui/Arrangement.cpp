/*
 * Places the Rects of an object's active children in rows within that object's area. Arrange cuts
 * the items into rows, measures the whole block, and then sets positions row by row from the top
 * down. It runs on waking and again whenever the UI system's layout calls it while the component
 * is live.
 */
#include "engine/ui/Arrangement.h"

#include <algorithm>
#include <span>

#include "engine/scene/ComponentType.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(Arrangement);

namespace {

using Row = std::span<Rect* const>;

Vec2 Measure(Row row, Vec2 room, float spacing) {
    // Starting one gap below zero leaves gaps only between items: widths 30 and 50 with spacing 10
    // give 90.
    Vec2 extent(-spacing, 0);
    for (const Rect* item : row) {
        const Vec2 size = item->AreaIn(room).Size();
        extent = {extent.x + spacing + size.x, std::max(extent.y, size.y)};
    }
    return extent;
}

}  // namespace

void Arrangement::Describe(Fields& fields) {
    fields("flow", flow);
    fields("columns", columns);
    fields("spacing", spacing);
    fields("align", align);
    // Zero columns would keep the row loop in Arrange from ever advancing.
    if (columns < 1) fields.Fail("\"columns\" must be at least 1");
}

void Arrangement::Awake() {
    UiSystem::Current().layout.Add(this, [this] {
        if (IsLive()) Arrange();
    });
    Arrange();
}

void Arrangement::Arrange() {
    std::vector<Rect*> items;
    for (const SceneObject* child : Object().Children()) {
        if (Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr) items.push_back(rect);
    }
    // An empty row gives 0 here, which does no harm because the loop below then never runs.
    const size_t perRow = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : columns;
    const Area room = PlacementOf(Object()).area;

    std::vector<Row> rows;
    Vec2 block(0, -spacing.y);
    for (size_t first = 0; first < items.size(); first += perRow) {
        rows.push_back(Row(items).subspan(first, std::min(perRow, items.size() - first)));
        const Vec2 extent = Measure(rows.back(), room.Size(), spacing.x);
        block = {std::max(block.x, extent.x), block.y + spacing.y + extent.y};
    }

    // y grows upwards. If the aligned point lies at 50, a block 40 high with fraction 0.5 reaches
    // from 70 down to 30.
    float top = room.At(align.fraction).y + block.y * (1 - align.fraction.y);
    for (const Row row : rows) {
        const Vec2 extent = Measure(row, room.Size(), spacing.x);
        // A grid's last row keeps to the columns.
        float left = room.At(align.fraction).x - (flow == Flow::Grid ? block.x : extent.x) * align.fraction.x;
        for (Rect* item : row) {
            const Area area = item->AreaIn(room.Size());
            // A lower item is aligned within its row's height by the same fraction that aligns the
            // block.
            const Vec2 corner(left, top - extent.y + (extent.y - area.Size().y) * align.fraction.y);
            item->SetAnchoredPosition(corner - area.min - item->AnchorPointIn(room));
            left += area.Size().x + spacing.x;
        }
        top -= extent.y + spacing.y;
    }
}

}  // namespace engine
