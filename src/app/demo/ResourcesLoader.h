#pragma once

namespace Corvane {

/// Marks a class as a source of assets.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
};

/// Stands for the built-in resources among those sources.
class ResourcesLoader : public IAssetLoader {};

}  // namespace Corvane
