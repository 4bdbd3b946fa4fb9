#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"

namespace engine {

class AssetSource;

/// What an asset is made from.
struct AssetInput {
    std::string name;
    std::string file;        // what errors call it
    std::string_view bytes;  // as compiled; possibly damaged or hostile
    AssetSource& assets;     // for the assets that this one names
};

/// A piece of content, read-only and shared. Each kind is a subclass with a `kKind` name and a
/// constructor from AssetInput that throws ContentError.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }

    /// Looks up whatever the asset names but does not load until it is used, and throws ContentError
    /// at the first fault. `pack` learns the dependencies between bundles from it.
    virtual void Check(AssetSource&) const {}

protected:
    explicit Asset(const AssetInput& input) : name_(input.name) {}
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

template <class T>
using Ref = std::shared_ptr<const T>;

/// Finds assets by kind and name. Names ignore case.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// None when there is no such asset; throws ContentError when it is broken.
    virtual Ref<Asset> FindAsset(std::string_view kind, std::string_view name) = 0;

    template <class T>
    Ref<T> Find(std::string_view name) {
        return std::dynamic_pointer_cast<const T>(FindAsset(T::kKind, name));
    }

    template <class T>
    Ref<T> Require(std::string_view name) {
        Ref<T> asset = Find<T>(name);
        if (!asset) throw ContentError(DescribeMissing(T::kKind, name));
        return asset;
    }

    static std::string DescribeMissing(std::string_view kind, std::string_view name);
};

/// The asset classes by the name of their kind.
struct AssetKind {
    using Decoder = Ref<Asset> (*)(const AssetInput&);

    static bool Register(std::string_view kind, Decoder decoder);
    /// Throws ContentError for an unknown kind, too.
    static Ref<Asset> Decode(std::string_view kind, const AssetInput& input);
};

}  // namespace engine

/// Makes an asset class loadable. It stands once in the class's .cpp file, in its namespace.
#define ENGINE_ASSET(Type)                                                                     \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::AssetKind::Register(      \
        Type::kKind, [](const ::engine::AssetInput& input) -> ::engine::Ref<::engine::Asset> { \
            return std::make_shared<Type>(input);                                              \
        })
