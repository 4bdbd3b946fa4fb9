#pragma once

#include "engine/scene/SceneObject.h"

/// A fixed caption: fills its object's text from a row of the Language table.
class LanguageText : public engine::Component {
public:
    int id = 0;

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
};
