/*
 * Finds a cell's label and turns an id into a name, and into a sprite if there is a picture, by
 * the id's position in a list.
 */
#include "ui/common/NameLabel.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(NameLabel);

void NameLabel::Describe(Fields& fields) {
    fields.Require("ids", ids);
    fields.Require("firstRow", firstRow);
    fields("picture", picture);
    fields("sprites", sprites);
    if (picture && sprites.size() != ids.size()) fields.Fail("each id needs a sprite");
    if (!Object().Get<Text>()) fields.Fail("the object needs a Text");
}

void NameLabel::Show(const SceneObject& cell, int id) {
    const NameLabel* label = cell.GetInChildren<NameLabel>();
    if (!label) return;
    Text& text = label->Object().Require<Text>();
    // With ids {101, 205} and firstRow 40, id 205 has index 1 and shows row 41 and sprites[1]. An
    // unlisted id gives index == size. Describe demands equal list lengths when there is a
    // picture.
    const size_t index = std::ranges::find(label->ids, id) - label->ids.begin();
    const bool listed = index < label->ids.size();
    if (label->picture) label->picture->Object().SetActive(listed);
    if (!listed) return text.SetText("");
    UIExtension::SetLanguageText(text, label->firstRow + static_cast<int>(index));
    if (label->picture) label->picture->sprite = label->sprites[index];
}
