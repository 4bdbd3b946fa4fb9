/*
 * Pairs a layout with the loader that fetched it, so they are handed over together.
 */
#include "ui/common/PanelLoader.h"

#include "assets/ResLoader.h"

using namespace engine;

PanelManager::Layout LoadPanelLayout(const std::string& name) {
    const std::shared_ptr<ResLoader> loader = ResLoader::Allocate();
    return {loader->LoadSync<Template>(name), loader};
}
