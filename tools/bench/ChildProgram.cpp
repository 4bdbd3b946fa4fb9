/*
 * Starts a program with its standard output on a pipe, so that the caller can read its lines and
 * look up its memory while it runs. ReadLine blocks on the pipe, Megabytes asks /proc, and the
 * destructor kills the process and reaps it.
 */
#include "bench/ChildProgram.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/core/Files.h"

using namespace engine;

ChildProgram::ChildProgram(const std::string& name, std::vector<std::string> arguments)
    : name_(ProgramFolder() / name) {
    // The words point into name_ and arguments, so both must last until the spawn. The null ends
    // the list.
    std::vector<char*> words{name_.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    // Its log is in the data folder too.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&id_, name_.c_str(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While this end stayed open here, ReadLine would wait for ever after the child had ended.
    close(ends[1]);
    if (error) {
        close(ends[0]);
        throw std::system_error(error, std::generic_category(), "cannot start " + name_);
    }
    output_ = fdopen(ends[0], "r");
}

ChildProgram::~ChildProgram() {
    // The kill comes first, or the wait could last as long as the program runs.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    std::fclose(output_);
}

std::string ChildProgram::ReadLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != '\n'; line += static_cast<char>(letter)) {
        if (letter == EOF) throw std::runtime_error(name_ + " has ended early");
    }
    return line;
}

double ChildProgram::Megabytes(std::string_view field) const {
    constexpr double kMegabytesPerKibibyte = 1024 / 1e6;
    const std::string status = ReadFile(fmt::format("/proc/{}/status", id_));
    const size_t place = status.find(field);
    // A process that has ended but is not yet reaped still has a status, without its memory
    // fields.
    if (place == std::string::npos) throw std::runtime_error(name_ + " has ended early");
    return std::stod(status.substr(place + field.size() + 1)) * kMegabytesPerKibibyte;
}
