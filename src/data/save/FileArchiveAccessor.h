#pragma once

#include <string>
#include <string_view>

/// Whole files in and out of the application's folders.
class FileArchiveAccessor {
public:
    static constexpr const char* kLogFile = "tolvanex.log";

    // A write replaces the file in one step, or throws std::system_error and leaves the old one.
    static void SvaeInPersistentDataPath(const std::string& fileName, std::string_view data);
    static void _SaveFile(const std::string& path, const std::string& fileName, std::string_view bytes);
    static void _SaveFile(const std::string& fullPath, std::string_view bytes);

    // A read that fails logs an error and leaves its result empty.
    static bool LoadInPersistentDataPath(const std::string& fileName, std::string& data);
    static bool _LoadFile(const std::string& path, const std::string& fileName, std::string& bytes);
    static bool _LoadFile(const std::string& fullPath, std::string& bytes);

    static std::string GetPersistentDataPath();
    /// The installed package.
    static std::string GetDataPath();
    static std::string GetStreamingAssetsPath();
    static std::string GetTemporaryCachePath();
    static std::string GetConsoleLogPath();
};
