#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

/// The whole file. Throws std::system_error, whose text names the file and the cause.
std::string ReadFile(const Path& path);

/// Replaces the file in one step, through a temporary file flushed to disk: after a failure or a
/// crash it is the whole old or the whole new one. Throws as ReadFile does.
void WriteFile(const Path& path, std::string_view bytes);

enum class WriteStep { Open, Write, Flush, Rename };

/// While it lives, one step of every WriteFile fails as on a full disk.
class SimulatedDiskFault {
public:
    explicit SimulatedDiskFault(WriteStep step);
    SimulatedDiskFault(const SimulatedDiskFault&) = delete;
    ~SimulatedDiskFault();
};

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace engine
