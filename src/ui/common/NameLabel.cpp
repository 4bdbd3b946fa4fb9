#include "ui/common/NameLabel.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(NameLabel);

void NameLabel::Describe(Fields& fields) {
    fields.Require("ids", ids);
    fields.Require("firstRow", firstRow);
    if (!Object().Get<Text>()) fields.Fail("the object needs a Text");
}

void NameLabel::Show(const SceneObject& cell, int id) {
    const NameLabel* label = cell.GetInChildren<NameLabel>();
    if (!label) return;
    Text& text = label->Object().Require<Text>();
    const auto listed = std::ranges::find(label->ids, id);
    if (listed == label->ids.end()) return text.SetText("");
    UIExtension::SetLanguageText(text, label->firstRow + static_cast<int>(listed - label->ids.begin()));
}
