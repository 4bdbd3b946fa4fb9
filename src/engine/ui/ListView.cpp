/*
 * Scrolls a long list with just enough cells to cover the view. Presses, drags and the wheel
 * change the offset or speed; in the layout callback Coast moves the list on, then ShowItems
 * clamps the offset, frees cells that left the view and gives them to items that came in. The
 * first cell made from the template sets the cell size, on which the pitch, the length and the
 * offset's limit rest.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/ComponentType.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(ListView);

namespace {

constexpr float kWheelStep = 160;      // layout pixels to a notch
constexpr float kFriction = 3;         // per second
constexpr float kRestingSpeed = 10;    // layout pixels per second
constexpr float kSpeedSharpness = 20;  // per second; how fast the speed follows the pointer's

}  // namespace

void ListView::Describe(Fields& fields) {
    fields("content", content_);
    fields("direction", direction);
    fields("lanes", lanes);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
    if (lanes < 1) fields.Fail("\"lanes\" must be at least 1");
}

void ListView::Awake() {
    UiSystem::Current().layout.Add(this, [this] {
        if (!IsLive()) return;
        Coast();
        ShowItems();
    });
}

void ListView::SetCellTemplate(Ref<Template> cell) {
    if (cell == template_) return;
    for (const Cell& old : std::exchange(cells_, {})) {
        if (old.object) old.object->DestroyNow();
    }
    template_ = std::move(cell);
}

void ListView::SetRenderer(Owner owner, Renderer renderer) {
    rendererOwner_ = owner;
    renderer_ = std::move(renderer);
}

void ListView::SetItemCount(int count) {
    count_ = std::max(count, 0);
    for (Cell& cell : cells_) cell.stale = true;
    ShowItems();
}

SceneObject* ListView::CellAt(int index) const {
    const auto cell = std::ranges::find(cells_, index, &Cell::index);
    // Spare cells carry index -1, so a negative index has to be ruled out or it would find one.
    return index < 0 || cell == cells_.end() ? nullptr : cell->object.Get();
}

void ListView::ScrollTo(int index) {
    const float start = index / lanes * Pitch();
    const float end = start + cellSize_[Axis()] + 2 * padding;
    // With pitch and cell 100, padding 10 and view 250, item 5 starts at 500 and ends at 620, so
    // offset 0 becomes 370 and offset 600 becomes 500. A cell larger than the view shows its
    // start.
    offset_ = std::min(std::max(offset_, end - ViewSize()[Axis()]), start);
    velocity_ = 0;
    ShowItems();
}

void ListView::OnPress(Vec2 position) {
    held_ = true;
    pointer_ = position;
    velocity_ = 0;
}

void ListView::OnDrag(Vec2 position) {
    const Vec2 moved = (position - pointer_) / Canvas::ScreenScale();
    pointer_ = position;
    // The content follows the pointer: dragging up goes further down the list, dragging right goes
    // back.
    offset_ += direction == ScrollDirection::Vertical ? moved.y : -moved.x;
}

void ListView::OnWheel(float notches) {
    offset_ -= notches * kWheelStep;
    velocity_ = 0;
}

void ListView::Coast() {
    const float seconds = Time::Delta(Clock::Real);
    if (held_ && seconds > 0) {
        const float speed = (offset_ - earlierOffset_) / seconds;
        // Blends by elapsed time, not by frame: after 0.05 s about 37% of the old speed is left.
        // The list coasts on with the result after release.
        velocity_ = glm::mix(speed, velocity_, std::exp(-kSpeedSharpness * seconds));
    } else {
        velocity_ = std::abs(velocity_) > kRestingSpeed ? velocity_ * std::exp(-kFriction * seconds) : 0;
        offset_ += velocity_ * seconds;
    }
    // Clamped as ShowItems will clamp the offset, so that the next measurement doesn't take the
    // clamping for movement.
    earlierOffset_ = std::clamp(offset_, 0.0f, MaxOffset());
}

void ListView::ShowItems() {
    std::erase_if(cells_, [](const Cell& cell) { return !cell.object; });
    if (!template_ || (cells_.empty() && count_ == 0)) return;
    // The offset's limit and the lines below need the cell size, which only a real cell gives.
    if (cells_.empty()) AddCell();
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    const Vec2 view = ViewSize();
    const int firstLine = static_cast<int>(std::max(0.0f, (offset_ - padding) / Pitch()));
    // With padding 10, pitch 100, view 250 and offset 120, the lines run from 1 up to but not
    // including 4; two lanes make that items 2 to 7.
    const int endLine = static_cast<int>(std::ceil((offset_ - padding + view[Axis()]) / Pitch()));
    const int first = firstLine * lanes, end = std::min(endLine * lanes, count_);

    for (Cell& cell : cells_) {
        if (cell.index < first || cell.index >= end) cell.index = kSpare;
    }
    // A renderer may change the count, and with it the cells.
    for (int index = first; index < std::min(end, count_); ++index) ShowItem(index, view);
    // Hidden last, so that a cell used again above isn't switched off and on.
    for (const Cell& cell : cells_) {
        if (cell.index == kSpare) cell.object->SetActive(false);
    }
}

void ListView::ShowItem(int index, Vec2 view) {
    auto cell = std::ranges::find(cells_, index, &Cell::index);
    if (cell == cells_.end()) {
        if (std::ranges::count(cells_, kSpare, &Cell::index) == 0) AddCell();
        cell = std::ranges::find(cells_, kSpare, &Cell::index);
        *cell = {cell->object, index, /*stale=*/true};
    }
    SceneObject& object = *cell->object;
    Place(object.Require<Rect>(), index, view);
    if (!std::exchange(cell->stale, false)) return;
    object.SetActive(true);
    if (rendererOwner_) Guard(rendererOwner_, [&, render = renderer_] { render(index, object); });
}

void ListView::AddCell() {
    // Dropped while it is tried, so that a broken template fails once and not in every frame.
    Ref<Template> source = std::exchange(template_, nullptr);
    SceneObject& object = Instantiate(source, content_ ? content_.Get() : &Object());
    cellSize_ = object.Require<Rect>().Size();
    // Negated so that NaN fails too; ShowItems divides by the pitch.
    if (!(Pitch() >= 1)) throw std::runtime_error(object.Path() + " needs a size to be a list's cell");
    template_ = std::move(source);
    cells_.push_back({object});
}

void ListView::Place(Rect& cell, int index, Vec2 view) const {
    // Measured from the top-left corner, rightwards and downwards.
    const int along = Axis(), across = 1 - along;
    // Spot counts y upwards and this counts downwards, so the default align's y of 1 becomes 0,
    // the top.
    const Vec2 lean(align.fraction.x, 1 - align.fraction.y);
    const float lane = cellSize_[across] + spacing[across];
    Vec2 corner;
    corner[along] =
        std::max(view[along] - Length(), 0.0f) * lean[along] + padding - offset_ + index / lanes * Pitch();
    // The last lane has no gap after it: 3 lanes of 100 with spacing 10 in a view of 320 leave
    // nothing over and start at 0, 110 and 220.
    corner[across] = (view[across] - lanes * lane + spacing[across]) * lean[across] + index % lanes * lane;

    const Area area = cell.AreaIn(view);
    const Vec2 pivot(corner.x - area.min.x, view.y - corner.y - area.max.y);
    cell.SetAnchoredPosition(pivot - cell.AnchorPointIn({{0, 0}, view}));
}

Vec2 ListView::ViewSize() const {
    return PlacementOf(content_ ? *content_ : Object()).area.Size();
}

float ListView::Length() const {
    // Rounds up: 7 items in 3 lanes take 3 lines.
    const int lines = count_ / lanes + (count_ % lanes > 0);
    return lines * Pitch() - spacing[Axis()] + 2 * padding;
}

float ListView::MaxOffset() const {
    return std::max(Length() - ViewSize()[Axis()], 0.0f);
}

}  // namespace engine
