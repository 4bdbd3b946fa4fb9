#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// A debug view that draws a ChancePool as a pie with a legend.
class ChancePoolVisualizer : public engine::Component {
public:
    /// An entry's text and its chance.
    struct Slice {
        std::string text;
        float probability = 0;
    };

    void Refresh(const std::vector<Slice>& items, const std::string& poolName);

    void Describe(engine::Fields& fields) override;

    std::vector<engine::Color> colors;  // taken in turn
    bool showNormalizedValues = false;  // label shares of the total instead of chances

private:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    void AddSlice();
    std::string LabelOf(const Slice& slice, float total) const;

    ObjectHandle fillTemplate_, fillContainer_;    // a radial image
    ObjectHandle labelTemplate_, labelContainer_;  // a text
    ObjectHandle poolNameLabel_;
    std::vector<ObjectHandle> fills_, labels_;
};
