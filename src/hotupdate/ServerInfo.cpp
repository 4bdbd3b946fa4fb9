#include "hotupdate/ServerInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "assets/settings/RuntimePlatform.h"
#include "engine/content/Bytes.h"
#include "engine/core/Numbers.h"

using namespace engine;

namespace {

/// 0 when the attribute is absent.
template <class Number>
Number NumberOf(pugi::xml_node element, const char* name) {
    const char* text = element.attribute(name).as_string("0");
    if (const auto number = ParseNumber<Number>(text)) return *number;
    throw std::runtime_error(fmt::format("{}.{}: \"{}\" is not a number", element.name(), name, text));
}

Pathces ReadPatchSet(pugi::xml_node element) {
    Pathces set{NumberOf<int>(element, "Version"), element.attribute("Des").value()};
    for (const pugi::xml_node file : element.children("Files")) {
        set.Files.push_back({file.attribute("Name").value(), file.attribute("Url").value(),
                             file.attribute("Platform").value(), file.attribute("Md5").value(),
                             NumberOf<float>(file, "Size")});
    }
    return set;
}

void WritePatchSet(const Pathces& set, pugi::xml_node element) {
    element.append_attribute("Version") = set.Version;
    element.append_attribute("Des") = set.Des.c_str();
    for (const Patch& patch : set.Files) {
        pugi::xml_node file = element.append_child("Files");
        file.append_attribute("Name") = patch.Name.c_str();
        file.append_attribute("Url") = patch.Url.c_str();
        file.append_attribute("Platform") = patch.Platform.c_str();
        file.append_attribute("Md5") = patch.Md5.c_str();
        file.append_attribute("Size") = patch.Size;
    }
}

void WritePatchSet(const Pathces& set, ByteWriter& writer) {
    writer.Write(set.Version);
    writer.WriteString(set.Des);
    writer.Write(static_cast<uint32_t>(set.Files.size()));
    for (const Patch& patch : set.Files) {
        for (const std::string& text : {patch.Name, patch.Url, patch.Platform, patch.Md5})
            writer.WriteString(text);
        writer.Write(patch.Size);
    }
}

}  // namespace

bool Patch::HasPlainName() const {
    return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of("/\\") == Name.npos;
}

size_t Patch::MostBytes() const {
    // Whoever writes a manifest may round the size to a whole kilobyte, or to six digits as "%g" does.
    constexpr double kRoundingKilobytes = 1, kRoundingFraction = 1e-5;
    constexpr double kUnlisted = 64 << 20, kMost = 512 << 20;  // bytes
    if (!(Size > 0)) return static_cast<size_t>(kUnlisted);
    const double bytes = (Size * (1 + kRoundingFraction) + kRoundingKilobytes) * kKilobyte;
    return static_cast<size_t>(std::min(bytes, kMost));
}

bool Patch::IsForThisPlatform() const {
    const auto matches = [&](bool running, const char* mark) {
        return (running || PlatformFlags::IsEditor) && Platform.find(mark) != Platform.npos;
    };
    return matches(PlatformFlags::IsWin, "StandaloneWindows64") ||
           matches(PlatformFlags::IsAndroid, "Android") || matches(PlatformFlags::IsiOS, "IOS");
}

std::string ServerInfo::FolderOf(HotType hotType) {
    return fmt::format("Tolvanex/{}", NamesOf(hotType).at(static_cast<size_t>(hotType)));
}

ServerInfo ServerInfo::FromXml(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    const pugi::xml_node root = document.document_element();
    if (root.name() != std::string_view("ServerInfo")) {
        throw std::runtime_error(fmt::format("<{}> was not expected", root.name()));
    }
    ServerInfo info;
    for (const pugi::xml_node element : root.children("GameVersion")) {
        VersionInfo& version = info.GameVersion.emplace_back();
        version.Version = element.attribute("Version").value();
        for (const pugi::xml_node set : element.children("Pathces")) {
            version.Pathces.push_back(ReadPatchSet(set));
        }
    }
    return info;
}

std::string ServerInfo::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("ServerInfo");
    for (const VersionInfo& version : GameVersion) {
        pugi::xml_node element = root.append_child("GameVersion");
        element.append_attribute("Version") = version.Version.c_str();
        for (const Pathces& set : version.Pathces) WritePatchSet(set, element.append_child("Pathces"));
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

std::string ServerInfo::ToBinary() const {
    ByteWriter writer;
    writer.Write(static_cast<uint32_t>(GameVersion.size()));
    for (const VersionInfo& version : GameVersion) {
        writer.WriteString(version.Version);
        writer.Write(static_cast<uint32_t>(version.Pathces.size()));
        for (const Pathces& set : version.Pathces) WritePatchSet(set, writer);
    }
    return writer.bytes;
}

const VersionInfo* ServerInfo::Find(std::string_view version) const {
    const auto found = std::ranges::find(GameVersion, version, &VersionInfo::Version);
    return found == GameVersion.end() ? nullptr : &*found;
}
