/*
 * Draws a pool's entries as a pie of stacked radial fills, with one label for each. Refresh
 * redraws it all from the list it is given, calling AddSlice until there are enough fills and
 * labels; the two lists grow together, so one index serves both.
 */
#include "dungeon/map/ChancePoolVisualizer.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_COMPONENT(ChancePoolVisualizer);

void ChancePoolVisualizer::Describe(Fields& fields) {
    fields("colors", colors);
    fields("showNormalizedValues", showNormalizedValues);
    fields.Require("fillTemplate", fillTemplate_);
    fields.Require("fillContainer", fillContainer_);
    fields.Require("labelTemplate", labelTemplate_);
    fields.Require("labelContainer", labelContainer_);
    fields.Require("poolNameLabel", poolNameLabel_);
}

void ChancePoolVisualizer::Refresh(const std::vector<Slice>& items, const std::string& poolName) {
    poolNameLabel_->SetActive(!poolName.empty());
    poolNameLabel_->Require<Text>().text = poolName;

    while (fills_.size() < items.size()) AddSlice();
    // Slices left over from a longer list are hidden, not destroyed, and serve again when the list
    // grows.
    for (size_t i = 0; i < fills_.size(); ++i) {
        fills_[i]->SetActive(i < items.size());
        labels_[i]->SetActive(i < items.size());
    }

    float total = 0, covered = 0;
    for (const Slice& slice : items) total += slice.probability;
    for (size_t i = 0; i < items.size(); ++i) {
        Image& fill = fills_[i]->Require<Image>();
        Text& label = labels_[i]->Require<Text>();
        covered += items[i].probability;
        // Each fill runs from the start of the pie through its own share: chances 1, 1 and 2 fill
        // 0.25, 0.5 and 1, and the fills in front leave a quarter, a quarter and a half in view.
        fill.SetFillAmount(covered / total);
        label.text = LabelOf(items[i], total);
        if (!colors.empty()) fill.color = label.color = colors[i % colors.size()];
    }
}

void ChancePoolVisualizer::AddSlice() {
    // Each fill also covers the chances before it, so it goes behind their fills.
    fills_.emplace_back(Instantiate(*fillTemplate_, fillContainer_.Get()))->SetSiblingIndex(0);
    labels_.emplace_back(Instantiate(*labelTemplate_, labelContainer_.Get()));
}

std::string ChancePoolVisualizer::LabelOf(const Slice& slice, float total) const {
    if (!showNormalizedValues) return fmt::format("{}: {}", slice.text, slice.probability);
    // Rounding to thousandths here and dividing by ten below keeps one decimal: 1 of 3 gives 333,
    // then 33.3%.
    const float tenthsOfPercent = total == 0 ? 0 : std::round(slice.probability / total * 1000);
    return fmt::format("{}: {}%", slice.text, tenthsOfPercent / 10);
}
