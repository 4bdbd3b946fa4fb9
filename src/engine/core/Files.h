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

/// Replaces a file in one step as WriteFile does, with bytes that come piece by piece. They go to the
/// temporary file, which takes the file's place at Commit; dropped before that, it is removed.
/// Throws as ReadFile does, naming the file.
class FileWriter {
public:
    /// Starts the temporary file anew. It must lie on the file's file system, or Commit fails.
    FileWriter(Path path, Path temporary);
    FileWriter(const FileWriter&) = delete;
    ~FileWriter();

    void Write(std::string_view bytes);
    /// Flushes what was written to disk and puts it in the file's place.
    void Commit();

private:
    const Path path_, temporary_;
    int file_ = -1;
    bool committed_ = false;
};

enum class WriteStep { Open, Write, Flush, Rename };

/// While it lives, one step of every WriteFile and FileWriter fails as on a full disk.
class SimulatedDiskFault {
public:
    explicit SimulatedDiskFault(WriteStep step);
    SimulatedDiskFault(const SimulatedDiskFault&) = delete;
    ~SimulatedDiskFault();
};

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace engine
