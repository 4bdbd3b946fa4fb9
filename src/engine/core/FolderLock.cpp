/*
 * Claims a folder with flock on the folder's own descriptor, so the claim ends when the descriptor
 * is closed or the process ends.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    const std::string problem = "cannot write to the data folder " + folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, problem);
    // Opening a folder read-only does not show whether it can be written to, so that is asked
    // separately.
    const bool writable = access(folder.c_str(), W_OK | X_OK) == 0;
    descriptor_ = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), problem);
    // A file system without locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(descriptor_);
        throw std::runtime_error("another copy of the game is using the data folder " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace engine
