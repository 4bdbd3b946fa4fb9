/*
 * Registers NullImage as a component; the class needs no further code.
 */
#include "ui/common/NullImage.h"

#include "engine/scene/ComponentType.h"

ENGINE_COMPONENT(NullImage);
