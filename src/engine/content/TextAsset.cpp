#include "engine/content/TextAsset.h"

namespace engine {

ENGINE_ASSET(TextAsset);

}  // namespace engine
