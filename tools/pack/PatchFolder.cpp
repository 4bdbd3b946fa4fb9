/*
 * Compares two packages and adds the differing bundle files to a web folder as a new numbered
 * patch set. The shipped package gives the version that the set belongs to, and the manifest gives
 * the earlier sets, from which the next number and the names already sent are taken. The chosen
 * files are written first and described in the set, and the manifest is saved at the end.
 */
#include "pack/PatchFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "assets/config/ResDatas.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Md5.h"
#include "engine/content/Package.h"
#include "engine/content/TextAsset.h"
#include "hotupdate/PackagedTexts.h"
#include "pack/Pack.h"

using namespace engine;

namespace {

std::string VersionOf(const Package& package) {
    const AssetBundle builtIn(package.File(), package.Read(Package::kBuiltInEntry).value_or(""));
    std::optional<std::string> version, packageName;
    for (const AssetBundle::Entry& entry : builtIn.Entries()) {
        if (entry.kind == TextAsset::kKind && entry.name == "Version") {
            ParseVersionText(entry.bytes, version, packageName);
        }
    }
    if (!version) throw ContentError(package.File(), "it names no version");
    return *version;
}

ServerInfo ReadManifest(const Path& file) {
    // The first patch for a folder finds no manifest and starts from an empty one.
    if (!exists(file)) return {};
    const std::string xml = ReadFile(file);
    try {
        return ServerInfo::FromXml(xml);
    } catch (const std::runtime_error& error) {
        throw ContentError(file, error.what());
    }
}

/// A download hides the packaged bundle for good, so a name that was sent once must stay up to date.
std::set<std::string> NamesEverSent(const ServerInfo& manifest) {
    std::set<std::string> names;
    // Names are gathered across the game versions in the manifest, not just the one being patched.
    for (const VersionInfo& version : manifest.GameVersion) {
        for (const Pathces& set : version.Pathces) {
            for (const Patch& patch : set.Files) names.insert(patch.Name);
        }
    }
    return names;
}

/// The files of the patch set by name.
std::map<std::string, std::string> ChooseFiles(const Package& shipped, const Package& changed,
                                               std::set<std::string> anyway) {
    // The config goes into each set, even when it is unchanged.
    anyway.insert(ResDatas::FileName);
    std::map<std::string, std::string> files;
    for (const std::string& entry : changed.FileNames()) {
        if (!entry.starts_with(kPackagedBundleFolder)) continue;
        const std::string name = Path(entry).filename();
        std::string bytes = changed.Read(entry).value();
        // A file that the shipped package lacks reads as an empty optional, which differs from any
        // bytes, so new bundles are chosen too. Files that exist only in the shipped package are
        // never visited.
        if (anyway.contains(name) || shipped.Read(entry) != bytes) files[name] = std::move(bytes);
    }
    return files;
}

std::vector<Pathces>& PatchSetsOf(ServerInfo& manifest, const std::string& version) {
    if (!manifest.Find(version)) manifest.GameVersion.push_back({version});
    // The reference points into the manifest, so GameVersion must not grow while a caller holds
    // it. A version added just above has no sets yet.
    return std::ranges::find(manifest.GameVersion, version, &VersionInfo::Version)->Pathces;
}

}  // namespace

Pathces WritePatchFolder(const PatchOrder& order) {
    const Package shipped(order.shippedPackage), changed(order.newPackage);
    const std::string version = VersionOf(shipped), channel = ServerInfo::FolderOf(order.hotType);
    const Path manifestFile = order.folder / channel / ServerInfo::kFileName;
    ServerInfo manifest = ReadManifest(manifestFile);
    std::vector<Pathces>& sets = PatchSetsOf(manifest, version);
    // Numbers count up within one game version: the first set is 1, and after a last set of 2
    // comes 3.
    Pathces set{sets.empty() ? 1 : sets.back().Version + 1, order.description};

    // Each set has a folder of its own, so no cache and no running download ever sees a file change.
    const std::string setFolder = fmt::format("{}/{}/{}", channel, version, set.Version);
    // The address may be given with or without its closing slash.
    const std::string root = order.url.ends_with('/') ? order.url : order.url + "/";
    create_directories(order.folder / setFolder);
    for (const auto& [name, bytes] : ChooseFiles(shipped, changed, NamesEverSent(manifest))) {
        WriteFile(order.folder / setFolder / name, bytes);
        // Digest and size come from the very bytes just written, so they match the file.
        set.Files.push_back(
            {name, root + setFolder + "/" + name, "Android", Md5(bytes), bytes.size() / kKilobyte});
    }
    sets.push_back(set);
    // The manifest goes last. If writing a file fails, the old manifest still names only finished
    // sets, and the next run takes the same number again.
    WriteFile(manifestFile, manifest.ToXml());
    return set;
}
