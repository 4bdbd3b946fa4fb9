#pragma once

#include <string>

namespace engine {

/// Keeps other processes from claiming a folder while it lives. It leaves no file behind.
class FolderLock {
public:
    /// Creates the folder if need be. Throws when it cannot be written to or is claimed already.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace engine
