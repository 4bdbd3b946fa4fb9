/*
 * Wraps file operations so that callers get a bool. Whatever changes the disk runs through
 * Attempt, which logs a std::system_error, the base of the filesystem library's own errors, and
 * returns false.
 */
#include "hotupdate/FileTool.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

template <class Work>
bool Attempt(const Work& work) {
    try {
        work();
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace

bool FileTool::CreateFile(const std::string& filePath, std::string_view bytes) {
    return Attempt([&] { WriteFile(filePath, bytes); });
}

bool FileTool::CreateFolder(const std::string& path) {
    return Attempt([&] { std::filesystem::create_directories(path); });
}

bool FileTool::CreateEmptyFolder(const std::string& path) {
    return Attempt([&] {
        // A folder that is not there is no error here. A failure halfway can leave the folder
        // partly emptied.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    });
}

bool FileTool::MoveFile(const std::string& from, const std::string& to) {
    return Attempt([&] { std::filesystem::rename(from, to); });
}

bool FileTool::Exists(const std::string& filePath) {
    // An error, such as a folder that may not be read, counts as no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(filePath, ignored);
}
