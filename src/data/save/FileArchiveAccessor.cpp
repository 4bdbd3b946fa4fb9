/*
 * Reads and writes whole files as byte strings and names the folders that the game uses. The
 * overloads that take a folder join it with the file name and pass on to the one with the full
 * path, which touches the file. A read that fails with a system error is logged and gives false; a
 * write has no such catch, so an exception from it reaches the caller.
 */
#include "data/save/FileArchiveAccessor.h"

#include "assets/settings/ResSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

using namespace engine;

void FileArchiveAccessor::SvaeInPersistentDataPath(const std::string& fileName, std::string_view data) {
    _SaveFile(GetPersistentDataPath(), fileName, data);
}

void FileArchiveAccessor::_SaveFile(const std::string& path, const std::string& fileName,
                                    std::string_view bytes) {
    _SaveFile(Path(path) / fileName, bytes);
}

void FileArchiveAccessor::_SaveFile(const std::string& fullPath, std::string_view bytes) {
    WriteFile(fullPath, bytes);
}

bool FileArchiveAccessor::LoadInPersistentDataPath(const std::string& fileName, std::string& data) {
    return _LoadFile(GetPersistentDataPath(), fileName, data);
}

bool FileArchiveAccessor::_LoadFile(const std::string& path, const std::string& fileName,
                                    std::string& bytes) {
    return _LoadFile(Path(path) / fileName, bytes);
}

bool FileArchiveAccessor::_LoadFile(const std::string& fullPath, std::string& bytes) {
    // Cleared first, so that after a failed read the caller does not find old content.
    bytes.clear();
    try {
        bytes = ReadFile(fullPath);
        return true;
    } catch (const std::system_error&) {
        Log::Error("LoadFile fail! path:{}", fullPath);
        return false;
    }
}

std::string FileArchiveAccessor::GetPersistentDataPath() {
    return World::Current().GetPlatform().dataFolder;
}

std::string FileArchiveAccessor::GetDataPath() {
    return World::Current().GetPlatform().packageFile;
}

std::string FileArchiveAccessor::GetStreamingAssetsPath() {
    return ResSettings().StreamingAssetsPath();
}

std::string FileArchiveAccessor::GetTemporaryCachePath() {
    // The standard library throws if the system has no usable temporary folder.
    return std::filesystem::temp_directory_path();
}

std::string FileArchiveAccessor::GetConsoleLogPath() {
    // Lies in the same folder that SvaeInPersistentDataPath writes to.
    return Path(GetPersistentDataPath()) / kLogFile;
}
