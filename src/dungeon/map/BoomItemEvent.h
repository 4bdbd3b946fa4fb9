#pragma once

#include "engine/scene/Component.h"

/// Clears the avatar's landing spot: blasts every ore that it falls through.
class BoomItemEvent : public engine::Component {
    void Start() override;
};
