#pragma once

#include <functional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

inline EnumNames NamesOf(ScrollDirection) {
    return {"Vertical", "Horizontal"};
}

/// A scrolling list that keeps only the cells in view and uses them again for other items. It clips at its
/// own rectangle, and while all its items fit it lets presses between them through.
class ListView : public Control {
public:
    using Renderer = std::function<void(int index, SceneObject& cell)>;

    ScrollDirection direction = ScrollDirection::Vertical;
    /// Cells side by side across the direction; more than one make a grid.
    int lanes = 1;
    Vec2 spacing{0};
    /// Before the first cell and after the last, in layout pixels.
    float padding = 0;
    /// Where the cells lie when they leave room.
    Spot align{{0.5f, 1}};

    /// The template's root needs a Rect, which gives the size of every cell.
    void SetCellTemplate(Ref<Template> cell);
    /// `renderer` fills a cell whenever it comes to show an item.
    void SetRenderer(Owner owner, Renderer renderer);
    /// Renders the cells in view anew, also when the count is the same.
    void SetItemCount(int count);

    /// The cell that shows that item, or none while it is out of view.
    SceneObject* CellAt(int index) const;
    /// Scrolls no further than it takes to have the item in view.
    void ScrollTo(int index);

    void Exert(Influence& influence) const override { influence.clips = true; }
    bool CatchesPointer() const override { return Scrolls(); }
    void Describe(Fields& fields) override;

private:
    static constexpr int kSpare = -1;

    struct Cell {
        Handle<SceneObject> object;
        int index = kSpare;
        bool stale = false;  // to be rendered anew
    };

    void Awake() override;
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease() override { held_ = false; }
    bool Scrolls() const override { return MaxOffset() > 0; }
    void OnWheel(float notches) override;

    void Coast();
    void ShowItems();
    void AddCell();
    void ShowItem(int index, Vec2 view);
    void Place(Rect& cell, int index, Vec2 view) const;
    Vec2 ViewSize() const;
    int Axis() const { return direction == ScrollDirection::Vertical ? 1 : 0; }
    float Pitch() const { return cellSize_[Axis()] + spacing[Axis()]; }
    float Length() const;
    float MaxOffset() const;

    Handle<SceneObject> content_;  // the cells' parent, when that is not the list itself
    Ref<Template> template_;
    Owner rendererOwner_;
    Renderer renderer_;
    std::vector<Cell> cells_;
    Vec2 cellSize_{0};
    int count_ = 0;

    // Layout pixels from the start of the list, and per second.
    float offset_ = 0, earlierOffset_ = 0, velocity_ = 0;
    Vec2 pointer_{0};
    bool held_ = false;
};

}  // namespace engine
