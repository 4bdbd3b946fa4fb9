#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// How a change gathers and loses pace. "In" starts slowly, "Out" ends slowly, "Back" overshoots.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step,  // all at once, at the end
};

EnumNames NamesOf(Ease);

/// The share of the change that is done after the share `t` of its time.
float Eased(Ease ease, float t);

}  // namespace engine
