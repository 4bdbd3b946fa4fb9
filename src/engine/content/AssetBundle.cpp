/*
 * Reads and writes bundles, and decodes their assets on demand. The constructor indexes the
 * entries and checks the trailing checksum; Load then goes from key to index to a decoded asset,
 * calling Decode only when no live copy is left. Decoding may come back into Load through the
 * AssetSource for assets named by the first, which is why circles and depth are watched.
 */
#include "engine/content/AssetBundle.h"

#include <fmt/core.h>

#include "engine/content/Bytes.h"
#include "engine/content/Md5.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "TVXB";
constexpr uint32_t kFormatVersion = 1;

// Assets decode the assets that they name, so a hostile bundle must not choose how deep.
constexpr int kLongestChain = 32;
// Shared by all bundles, since a chain may cross from one to another.
int chainLength = 0;

/// Marks an asset as being decoded, however that ends.
class DecodeScope {
public:
    explicit DecodeScope(bool& underWay) : underWay_(underWay) {
        underWay_ = true;
        ++chainLength;
    }
    ~DecodeScope() {
        underWay_ = false;
        --chainLength;
    }

private:
    bool& underWay_;
};

}  // namespace

AssetBundle::AssetBundle(std::string name, std::string bytes)
    : Asset(std::move(name)), bytes_(std::move(bytes)) {
    // Reads the member, not the parameter: the entries keep views into these bytes.
    ByteReader reader(Name(), bytes_);
    if (reader.Take(kMagic.size()) != kMagic) reader.Fail("this is not a bundle");
    if (const auto version = reader.Read<uint32_t>(); version != kFormatVersion) {
        reader.Fail(fmt::format("the format is version {}, not {}", version, kFormatVersion));
    }
    for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
        // Braces make the three reads run from left to right, in the order Encode writes them.
        const Entry entry{reader.ReadString(), reader.ReadString(), reader.ReadString()};
        // The index is the place that push_back fills below, so this must come first.
        if (!indexByKey_.emplace(KeyOf(entry.kind, entry.name), entries_.size()).second) {
            reader.Fail("an asset is listed twice");
        }
        entries_.push_back(entry);
    }
    const std::string digest = Md5(std::string_view(bytes_).substr(0, bytes_.size() - reader.Remaining()));
    // Takes all that is left, so surplus bytes after the checksum fail as well.
    if (reader.Take(reader.Remaining()) != digest) reader.Fail("the checksum does not match");
    // Runs parallel to entries_ and keeps its size from here on; Load and DecodeScope hold
    // references into it while other assets decode.
    decoded_.resize(entries_.size());
}

std::string AssetBundle::Encode(const std::vector<Entry>& entries) {
    ByteWriter writer{std::string(kMagic)};
    writer.Write(kFormatVersion);
    writer.Write(static_cast<uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        for (const std::string_view text : {entry.kind, entry.name, entry.bytes}) writer.WriteString(text);
    }
    writer.bytes += Md5(writer.bytes);
    return std::move(writer.bytes);
}

std::string AssetBundle::KeyOf(std::string_view kind, std::string_view name) {
    // Only the name loses its case: "Oak" of kind "sound" becomes "oak/sound".
    return ToLower(name).append(1, '/').append(kind);
}

Ref<Asset> AssetBundle::Load(const std::string& key, AssetSource& assets) const {
    const auto found = indexByKey_.find(key);
    if (found == indexByKey_.end()) return nullptr;
    Decoded& decoded = decoded_[found->second];
    // After an Unload the asset may still be in use somewhere; taking that copy back avoids having
    // two.
    if (!decoded.kept) decoded.kept = decoded.shared.lock();
    // If Decode throws, nothing is stored, and the next Load tries again.
    if (!decoded.kept) decoded.shared = decoded.kept = Decode(found->second, assets);
    return decoded.kept;
}

Ref<Asset> AssetBundle::Load(std::string_view kind, std::string_view name, AssetSource& assets) const {
    if (!kind.empty()) return Load(KeyOf(kind, name), assets);
    for (const Entry& entry : entries_) {
        if (ToLower(entry.name) == ToLower(name)) return Load(KeyOf(entry.kind, name), assets);
    }
    return nullptr;
}

Ref<Asset> AssetBundle::Decode(size_t index, AssetSource& assets) const {
    const Entry& entry = entries_[index];
    const std::string place = fmt::format("{}/{}", Name(), entry.name);
    // Must come before the scope, which sets this very flag and clears it on leaving.
    if (decoded_[index].underWay) throw ContentError(place, "it needs itself to load");
    if (chainLength == kLongestChain) throw ContentError(place, "too many assets need one another to load");
    const DecodeScope scope(decoded_[index].underWay);
    return AssetKind::Decode(entry.kind, {std::string(entry.name), place, entry.bytes, assets});
}

void AssetBundle::Unload(const Asset& asset) const {
    for (Decoded& decoded : decoded_) {
        // The weak pointer stays, so that Load can find the asset again while others hold it.
        if (decoded.kept.get() == &asset) decoded.kept.reset();
    }
}

void AssetBundle::UnloadAll() const {
    for (Decoded& decoded : decoded_) decoded.kept.reset();
}

}  // namespace engine
