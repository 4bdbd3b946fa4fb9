#include "hotupdate/MD5Manager.h"

#include <system_error>

#include "engine/content/Md5.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hotupdate/FileTool.h"

using namespace engine;

namespace {

constexpr const char* kDigestEnding = "_md5.dat";

std::optional<std::string> ReadOrLog(const std::string& path) {
    try {
        return ReadFile(path);
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> MD5Manager::BuildFileMd5(const std::string& fliePath) const {
    const auto bytes = ReadOrLog(fliePath);
    return bytes ? std::optional(Md5(*bytes)) : std::nullopt;
}

bool MD5Manager::Matches(const std::string& filePath, const std::string& md5) const {
    return FileTool::Exists(filePath) && BuildFileMd5(filePath) == md5;
}

bool MD5Manager::SaveMd5(const std::string& filePath) const {
    const auto md5 = BuildFileMd5(filePath);
    return md5 && FileTool::CreateFile(filePath + kDigestEnding, *md5);
}

std::optional<std::string> MD5Manager::GetMd5(const std::string& filePath) const {
    return ReadOrLog(filePath + kDigestEnding);
}
