/*
 * Makes a fuzz target from its name, and defines those for the bundle config, bundles, tables and
 * the manifest. Their Run methods share a pattern: read the bytes, return false for the error with
 * which the reader refuses them, then work with the result. What Expect throws is not caught, so a
 * broken rule shows as a fault and not as a refusal. Seeds are taken from packaged content in
 * small pieces, except the manifest's, which is built by hand.
 */
#include "fuzz/FuzzTarget.h"

#include <set>

#include "app/framework/Shutdown.h"
#include "assets/config/BinarySerializer.h"
#include "assets/config/ResDatas.h"
#include "assets/config/ResSearchKeys.h"
#include "data/config/Tables.h"
#include "engine/content/Md5.h"
#include "engine/content/Package.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/World.h"
#include "fuzz/AssetTarget.h"
#include "fuzz/SaveTarget.h"
#include "hotupdate/ServerInfo.h"
#include "pack/Pack.h"

using namespace engine;

namespace {

/// The bundle config, and the lookups in it.
class ConfigTarget : public FuzzTarget {
public:
    // Without a packaged config `value()` throws, and there is no target.
    explicit ConfigTarget(const Package& package)
        : packaged_(package.Read(kPackagedBundleFolder + ResDatas::FileName).value()) {}

    std::vector<std::string> Seeds() const override {
        std::vector<std::string> seeds;
        const auto config = serializer_.DeserializeBinary("packaged", packaged_);
        // Each group becomes a config of its own, which keeps the seeds small.
        for (const auto& group : config->mAssetDataGroup) {
            seeds.push_back(serializer_.SerializeBinary({{group}}));
        }
        return seeds;
    }

    bool Run(std::string_view bytes) override {
        // The reader can refuse in two ways, with a ContentError or with an empty result; both
        // leave this empty.
        std::optional<ConfigSerializeData> config;
        try {
            config = serializer_.DeserializeBinary("input", bytes);
        } catch (const ContentError&) {
        }
        if (!config) return false;
        // Compares the records and not the bytes, so the input need not be laid out as the writer
        // would do it.
        Expect(serializer_.DeserializeBinary("written", serializer_.SerializeBinary(*config)) == config,
               "a config survives a writing");
        ResDatas index;
        index.SetSerializeData(*config);
        for (const auto& group : config->mAssetDataGroup) {
            for (const AssetData& data : group.mAssetDataArray) {
                // The names come from the input itself, so the lookup meets whatever odd or
                // repeated ones it holds. Only its getting through matters, not what it finds.
                index.GetAssetData(*ResSearchKeys::Allocate(data.mAssetName, data.mOwnerBundleName));
            }
        }
        RunShutdown();
        return true;
    }

private:
    BinarySerializer serializer_;
    std::string packaged_;
};

/// A downloaded bundle's assets before the package's, so that they may name one another.
struct PatchedAssets : AssetSource {
    PatchedAssets(const AssetBundle& patch, AssetSource& packaged) : patch(patch), packaged(packaged) {}

    // Passes itself to Load, so that an asset which the patch's asset names is also sought in the
    // patch first and in the package after that.
    Ref<Asset> FindAsset(std::string_view kind, std::string_view name) override {
        const Ref<Asset> asset = patch.Load(kind, name, *this);
        return asset ? asset : packaged.FindAsset(kind, name);
    }

    // Both are borrowed and must outlive this object.
    const AssetBundle& patch;
    AssetSource& packaged;
};

/// A bundle without its checksum, which any sender can make match, and the assets in it.
class BundleTarget : public FuzzTarget {
public:
    explicit BundleTarget(const Package& package) : assets_(package) {}

    std::vector<std::string> Seeds() const override {
        constexpr size_t kLargestSeed = 1024;
        std::vector<std::string> seeds;
        std::vector<AssetBundle::Entry> oneOfEach;
        std::set<std::string_view> kinds;
        for (const AssetBundle::Entry& entry : assets_.Entries()) {
            if (entry.bytes.size() > kLargestSeed) continue;
            seeds.push_back(AssetBundle::Encode({entry}));
            // True for the first entry of a kind only, so the last seed is a bundle with one small
            // asset of each kind.
            if (kinds.insert(entry.kind).second) oneOfEach.push_back(entry);
        }
        seeds.push_back(AssetBundle::Encode(oneOfEach));
        // Cuts off the checksum at the end, to which Run adds a fitting one again. The sum of any
        // text has the same length, so that of an empty one serves to measure it.
        for (std::string& seed : seeds) seed.resize(seed.size() - Md5("").size());
        return seeds;
    }

    bool Run(std::string_view bytes) override {
        World world;
        try {
            // With a sum worked out from the input, changed bytes get past the checksum and reach
            // the reader behind it.
            const auto bundle = std::make_shared<AssetBundle>("input", std::string(bytes) + Md5(bytes));
            PatchedAssets assets(*bundle, assets_);
            for (const auto& entry : bundle->Entries()) {
                if (const auto asset = bundle->Load(entry.kind, entry.name, assets)) asset->Check(assets);
            }
            return true;
        } catch (const ContentError&) {
            return false;
        }
    }

private:
    PackagedAssets assets_;
};

/// One text as each of the tables. The shape of its rows decides which of them accepts it.
class TablesTarget : public FuzzTarget {
public:
    explicit TablesTarget(const Package& package) : assets_(package) {}

    std::vector<std::string> Seeds() const override {
        std::vector<std::string> firstRows;
        for (const AssetBundle::Entry& entry : assets_.Entries(TextAsset::kKind)) {
            // Only texts that are a list of objects can be cut to their first row.
            if (!entry.bytes.starts_with("[{")) continue;
            const size_t end = entry.bytes.find("},{");
            // From [{"a":1},{"a":2}] the cut leaves [{"a":1 and the ending makes it [{"a":1}]. A
            // text with a single row is taken whole and needs no ending.
            firstRows.emplace_back(entry.bytes.substr(0, end)).append(end == entry.bytes.npos ? "" : "}]");
        }
        return firstRows;
    }

    bool Run(std::string_view bytes) override {
        using namespace cfg;
        try {
            // The tables are tried in this order up to the first that accepts the text. Their own
            // refusals stay inside Read, so the catch below is for a text that Document cannot
            // take.
            return Read<ItemConfig, LevelConfig, MonsterConfig, OreConfig, RoleConfig, StartItemConfig,
                        SkinShopConfig, RankListConfig, CommonConfig, LanguageConfig, SoundsConfig,
                        GiveFlowerConfig, WeaponRewardPoolConfig, WeaponConfig, Level_1010>(
                Document("input", bytes));
        } catch (const ConfigFormatError&) {
            return false;
        }
    }

private:
    template <class Table, class... Others>
    static bool Read(const cfg::Document& document) {
        try {
            const Table table(document);
            // Inside the try block, so a row that fails here with a format error also sends the
            // text on to the next table.
            for (const auto& row : table.DataList()) row.ToString();
            return true;
        } catch (const cfg::ConfigFormatError&) {
            // The condition is settled at compile time, because after the last table there is no
            // Read to call.
            if constexpr (sizeof...(Others) > 0) return Read<Others...>(document);
            return false;
        }
    }

    PackagedAssets assets_;
};

/// The patch server's manifest, of which the game keeps a copy that it writes itself.
class ManifestTarget : public FuzzTarget {
public:
    std::vector<std::string> Seeds() const override {
        const Patch file{"tables.bundle", "http://127.0.0.1/tables.bundle", "Android", Md5(""), 28.5f};
        // One version without patches and one with two, the first of which has files. The & and
        // the Chinese text make the writer escape and encode.
        return {ServerInfo{{{"0.9.0"}, {"1.0.0", {{1, "修复 & more", {file, file}}, {2}}}}}.ToXml()};
    }

    bool Run(std::string_view bytes) override {
        ServerInfo manifest;
        try {
            manifest = ServerInfo::FromXml(bytes);
        } catch (const std::runtime_error&) {
            return false;
        }
        const std::string copy = manifest.ToXml();
        // The first writing is compared with the second, not with the input, which may be laid out
        // differently. This stands outside the try block: a copy that cannot be read back is a
        // fault.
        Expect(ServerInfo::FromXml(copy).ToXml() == copy, "a manifest survives a writing");
        return true;
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeFuzzTarget(const std::string& name, const Path& packageFile,
                                           const Path& scratchFolder) {
    // These two come before the package is opened here: the save target is given its path, and the
    // manifest target needs none.
    if (name == "save") return std::make_unique<SaveTarget>(packageFile, scratchFolder);
    if (name == "manifest") return std::make_unique<ManifestTarget>();
    // Gone when this function returns, so a target must take what it needs from it in its
    // constructor.
    const Package package(packageFile);
    if (name == "config") return std::make_unique<ConfigTarget>(package);
    if (name == "bundle") return std::make_unique<BundleTarget>(package);
    if (name == "tables") return std::make_unique<TablesTarget>(package);
    return std::make_unique<AssetTarget>(name, package);
}
