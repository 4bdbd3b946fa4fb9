/*
 * Maps the name of each kind to the function that decodes it; ENGINE_ASSET fills the table during
 * static initialisation, and Decode looks kinds up in it.
 */
#include "engine/content/Asset.h"

#include <fmt/core.h>

#include <map>

namespace engine {
namespace {

std::map<std::string_view, AssetKind::Decoder>& Decoders() {
    // Built on first use, so it is ready whichever file registers first. The keys are views, so
    // the names must outlive the table.
    static std::map<std::string_view, AssetKind::Decoder> decoders;
    return decoders;
}

}  // namespace

std::string AssetSource::DescribeMissing(std::string_view kind, std::string_view name) {
    return fmt::format("there is no {} named \"{}\"", kind, name);
}

bool AssetKind::Register(std::string_view kind, Decoder decoder) {
    return Decoders().emplace(kind, decoder).second;
}

Ref<Asset> AssetKind::Decode(std::string_view kind, const AssetInput& input) {
    const auto decoder = Decoders().find(kind);
    if (decoder == Decoders().end())
        throw ContentError(input.file, fmt::format("unknown asset kind \"{}\"", kind));
    return decoder->second(input);
}

}  // namespace engine
