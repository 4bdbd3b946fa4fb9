#pragma once

#include "engine/ui/Widget.h"

/// Draws nothing, and catches every click on its rectangle.
class NullImage : public engine::Graphic {
public:
    NullImage() { blocks = true; }
};
