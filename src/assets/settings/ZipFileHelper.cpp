/*
 * Finds and reads files by path, in the installed package or on the disk. The constructor asks
 * ResBridge::Setting for the folders and the current world for the package, so both must be in
 * place first. OpenReadStream tells the two kinds of path apart by their text and turns runtime
 * errors into a log entry and an empty result.
 */
#include "assets/settings/ZipFileHelper.h"

#include "assets/ResBridge.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

using namespace engine;

ZipFileHelper::ZipFileHelper()
    : mSearchDirList{ResBridge::Setting->PersistentDataPath4Res()},
      mStreamingAssetsPath(ResBridge::Setting->StreamingAssetsPath()),
      mZipFile(World::Current().GetPlatform().packageFile) {}

void ZipFileHelper::GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const {
    for (const std::string& entry : mZipFile.FileNames()) {
        // Compares endings, so "a.txt" also finds "data.txt"; a leading '/' in `fileName` asks for
        // the whole name.
        if (entry.ends_with(fileName)) outResult.push_back(mZipFile.File() + "/!/" + entry);
    }
}

std::optional<std::string> ZipFileHelper::OpenReadStream(const std::string& path) const {
    try {
        // The launch may name a package with any ending.
        const bool inPackage = path.find(".apk/") != path.npos || path.starts_with(mZipFile.File() + "/");
        if (inPackage) return ReadFromPackage(path);
        if (std::filesystem::is_regular_file(path)) return ReadFile(path);
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    return std::nullopt;
}

std::optional<std::string> ZipFileHelper::ReadFromPackage(const std::string& path) const {
    std::optional<std::string> bytes;
    if (const size_t mark = path.find("!/assets/"); mark != path.npos) {
        // "base.apk/!/assets/Res/a.txt" gives the entry "assets/Res/a.txt". The search starts at
        // the mark, so an "assets/" earlier in the path does not count.
        bytes = mZipFile.Read(path.substr(path.find("assets/", mark)));
    }
    if (!bytes) Log::Error("Can't Find File {0}", path);
    return bytes;
}
