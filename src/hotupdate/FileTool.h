#pragma once

#include <string>
#include <string_view>

/// File operations that log a failure instead of throwing, and say whether they worked.
struct FileTool {
    /// Replaces the file in one step: after a failure the old one is still there.
    static bool CreateFile(const std::string& filePath, std::string_view bytes);
    static bool CreateFolder(const std::string& path);
    /// Creates the folder, or empties it when it is there.
    static bool CreateEmptyFolder(const std::string& path);
    /// Replaces the file at `to`.
    static bool MoveFile(const std::string& from, const std::string& to);
    static bool Exists(const std::string& filePath);
};
