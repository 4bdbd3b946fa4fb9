#pragma once

#include <optional>
#include <string>

#include "hotupdate/Singleton.h"

/// Digests of files, as 32 lower-case hexadecimal digits. A failure is logged and gives none.
class MD5Manager : public Singleton<MD5Manager> {
public:
    std::optional<std::string> BuildFileMd5(const std::string& fliePath) const;
    /// Whether the file is there and has that digest.
    bool Matches(const std::string& filePath, const std::string& md5) const;

    /// Keeps the file's digest beside it, in a file ending "_md5.dat".
    bool SaveMd5(const std::string& filePath) const;
    /// The digest that SaveMd5 kept.
    std::optional<std::string> GetMd5(const std::string& filePath) const;
};
