/*
 * Reads and replaces files through POSIX calls, throwing errno as a system_error. A FileWriter
 * fills a temporary file, and Commit flushes it and renames it over the target. Each writing step
 * asks Permits first, which lets a SimulatedDiskFault make that step fail.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// While empty it equals no step, so Permits lets every step through.
std::optional<WriteStep> faultyStep;

struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

[[noreturn]] void Fail(const char* action, const Path& path) {
    // Saved first, since building the message may change errno.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), action + path.string());
}

bool Permits(WriteStep step) {
    if (faultyStep == step) errno = ENOSPC;
    return faultyStep != step;
}

// One call may take only part: if 400 of 1000 bytes are written, the next call offers the
// remaining 600. An interrupted call is repeated.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string ReadFile(const Path& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.number < 0) Fail("cannot read ", path);
    std::string bytes;
    char buffer[1 << 16];
    while (const ssize_t count = read(file.number, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("cannot read ", path);
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    FileWriter file(path, path.string() + ".tmp");
    file.Write(bytes);
    file.Commit();
}

FileWriter::FileWriter(Path path, Path temporary) : path_(std::move(path)), temporary_(std::move(temporary)) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    file_ = Permits(WriteStep::Open) ? open(temporary_.c_str(), kFlags, 0666) : -1;
    if (file_ < 0) Fail("cannot write ", path_);
}

FileWriter::~FileWriter() {
    close(file_);
    // After a commit the temporary name is no longer this writer's to remove.
    if (!committed_) unlink(temporary_.c_str());
}

void FileWriter::Write(std::string_view bytes) {
    if (!Permits(WriteStep::Write) || !WriteAll(file_, bytes)) Fail("cannot write ", path_);
}

void FileWriter::Commit() {
    // The flush must precede the rename, or a crash could leave the new name on incomplete data.
    // The chain stops at the first failure, with errno still set for Fail.
    committed_ = Permits(WriteStep::Flush) && fsync(file_) == 0 && Permits(WriteStep::Rename) &&
                 rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!committed_) Fail("cannot write ", path_);
}

SimulatedDiskFault::SimulatedDiskFault(WriteStep step) {
    faultyStep = step;
}

SimulatedDiskFault::~SimulatedDiskFault() {
    faultyStep.reset();
}

Path ProgramFolder() {
    // On Linux this link leads to the running executable, whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
