#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/framework/BuildSettings.h"

/// Sizes in manifests and in the packaged list are counted in these.
inline constexpr float kKilobyte = 1024;

/// One file of a patch set.
struct Patch {
    std::string Name;      // as it is saved
    std::string Url;       // ends in the name
    std::string Platform;  // contains "Android", "IOS" or "StandaloneWindows64"
    std::string Md5;
    float Size = 0;  // kilobytes

    /// Whether the name stays inside the folder that it is joined to. It comes from the network.
    bool HasPlainName() const;
    /// The most bytes its file may have: the listed size and what rounding it allows, or a ceiling when
    /// none is listed.
    size_t MostBytes() const;
    bool IsForThisPlatform() const;

    bool operator==(const Patch&) const = default;
};

/// A patch set: every file that differs from the package.
struct Pathces {
    int Version = 0;
    std::string Des;  // shown while it downloads
    std::vector<Patch> Files;
};

/// The patch sets of one installed version, oldest first. Only the last one counts.
struct VersionInfo {
    std::string Version;
    std::vector<::Pathces> Pathces;
};

/// The patch server's manifest (docs/patching.md).
struct ServerInfo {
    static constexpr const char* kFileName = "ServerInfo.xml";

    /// The folder that holds the manifest, from the server's root: "Tolvanex/Relase".
    static std::string FolderOf(HotType hotType);

    /// Throws std::runtime_error at anything that is not a manifest.
    static ServerInfo FromXml(std::string_view xml);
    std::string ToXml() const;
    /// The fields in order, little-endian, with a 32-bit count before each text and each list.
    std::string ToBinary() const;

    /// The first entry for that installed version, or none.
    const VersionInfo* Find(std::string_view version) const;

    std::vector<VersionInfo> GameVersion;
};
