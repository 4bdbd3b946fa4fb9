/*
 * Registers the font asset and takes .ttf sources in with CompileVerbatim.
 */
#include "engine/ui/Font.h"

#include "engine/content/ContentFolder.h"

namespace engine {

ENGINE_ASSET(Font);
ENGINE_SOURCE("fonts", ".ttf", Font, CompileVerbatim);

}  // namespace engine
