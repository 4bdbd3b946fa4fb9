#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
struct ContentCheck;
}

/// A fixed caption: fills its object's text from a row of the Language table.
class LanguageText : public engine::Component {
public:
    int id = 0;

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
};

/// Reports every caption in the content whose id the Language table lacks.
void CheckCaptionIds(engine::ContentCheck& check);
