#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

/// Tells its listeners when it is clicked.
class Button : public Pressable {
public:
    Signal<> onClick;

private:
    void OnClick() override;
};

}  // namespace engine
