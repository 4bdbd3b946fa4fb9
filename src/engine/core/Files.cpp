#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::optional<WriteStep> faultyStep;

struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

[[noreturn]] void Fail(const char* action, const Path& path) {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), action + path.string());
}

bool Permits(WriteStep step) {
    if (faultyStep == step) errno = ENOSPC;
    return faultyStep != step;
}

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
    const std::string temporary = path.string() + ".tmp";
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    const Descriptor file{Permits(WriteStep::Open) ? open(temporary.c_str(), kFlags, 0666) : -1};
    if (file.number < 0) Fail("cannot write ", path);
    const bool done = Permits(WriteStep::Write) && WriteAll(file.number, bytes) &&
                      Permits(WriteStep::Flush) && fsync(file.number) == 0 && Permits(WriteStep::Rename) &&
                      rename(temporary.c_str(), path.c_str()) == 0;
    if (done) return;
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    Fail("cannot write ", path);
}

SimulatedDiskFault::SimulatedDiskFault(WriteStep step) {
    faultyStep = step;
}

SimulatedDiskFault::~SimulatedDiskFault() {
    faultyStep.reset();
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
