/*
 * Passes a click on to the onClick listeners, but only while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentType.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnClick() {
    if (interactable) onClick.Send();
}

}  // namespace engine
