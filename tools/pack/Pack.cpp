/*
 * Turns a content folder into the named entries of a package, held in memory. The content is
 * compiled and checked first, then planned into bundles, and each bundle is encoded and its digest
 * noted. The config and the built-in entry follow. All the walks go over sorted maps and sets,
 * which keeps the order of the output fixed.
 */
#include "pack/Pack.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "assets/config/BinarySerializer.h"
#include "assets/config/ResDatas.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Md5.h"
#include "engine/content/Package.h"
#include "engine/content/TextAsset.h"
#include "hotupdate/ServerInfo.h"
#include "pack/BundlePlan.h"

using namespace engine;

namespace {

constexpr const char* kPackageName = "game.tolvanex";

std::vector<AssetBundle::Entry> EntriesOf(const CompiledContent& content,
                                          const std::set<CompiledContent::Key>& keys) {
    std::vector<AssetBundle::Entry> entries;
    for (const auto& key : keys) {
        const CompiledContent::Item& item = content.Items().at(key);
        // The bytes compiled earlier are reused, so an asset that is both built in and in a bundle
        // is the same in both.
        entries.push_back({item.source->type->kind, item.source->name, item.bytes});
    }
    return entries;
}

std::string EncodeConfig(const CompiledContent& content, const std::map<std::string, PlannedBundle>& plan) {
    ResDatas config;
    for (const auto& [name, bundle] : plan) {
        AssetDataGroup* group = nullptr;
        // The call hands back the bundle's group through its last argument, so the assets can only
        // be added after it.
        config.AddAssetBundleName(name, {bundle.depends.begin(), bundle.depends.end()}, group);
        for (const auto& key : bundle.assets) {
            group->AddAssetData(ConfigEntryOf(*content.Items().at(key).source, name));
        }
    }
    return BinarySerializer().SerializeBinary(config.GetSerializeData());
}

std::string EncodeBuiltIns(const CompiledContent& content, const std::string& digests,
                           const std::string& version) {
    // The version "1.2" gives "Version|1.2;PackageName|game.tolvanex" and a line break.
    // WritePatchFolder later reads the version back from this text.
    const std::string versionLine = fmt::format("Version|{};PackageName|{}\n", version, kPackageName);
    // Built-in assets are not taken out of their bundles; the package holds them in both places.
    auto entries = EntriesOf(content, PlanBuiltIns(content));
    entries.push_back({TextAsset::kKind, "ABMD5", digests});
    entries.push_back({TextAsset::kKind, "Version", versionLine});
    return AssetBundle::Encode(entries);
}

}  // namespace

std::map<std::string, std::string> Pack(const ContentFolder& folder, const std::string& version,
                                        const CompiledContent::Checks& checks) {
    // Faulty content throws here, before anything is planned or encoded.
    const CompiledContent content(folder, checks);
    const auto plan = PlanBundles(content);
    std::map<std::string, std::string> entries;
    auto digests = nlohmann::ordered_json::array();
    for (const auto& [name, bundle] : plan) {
        std::string bytes = AssetBundle::Encode(EntriesOf(content, bundle.assets));
        // Size and digest must be taken before the bytes are moved into the map below.
        digests.push_back({{"ABName", name}, {"ABSize", bytes.size() / kKilobyte}, {"MD5", Md5(bytes)}});
        entries[kPackagedBundleFolder + name] = std::move(bytes);
    }
    entries[kPackagedBundleFolder + ResDatas::FileName] = EncodeConfig(content, plan);
    // This comes after the loop because it carries the digests of the bundles. The config file has
    // no digest among them.
    entries[Package::kBuiltInEntry] = EncodeBuiltIns(content, digests.dump(), version);
    return entries;
}
