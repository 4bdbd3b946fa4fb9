/*
 * Starts a program with its output and errors sent to files in a temporary folder, then follows it
 * by its process id. Reap is the one place that collects the exit status and clears the id. Once
 * the id is 0, Signal does nothing and Wait returns the stored code.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "out").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder_ / "err").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // A shell that runs the tests in the background ignores SIGINT, and children would inherit that.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // The spawn functions return the error number instead of setting errno.
    const int error = posix_spawnp(&id_, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

void Process::Signal(int signal) const {
    if (id_) kill(id_, signal);
}

bool Process::Reap(int options) {
    int status = 0;
    if (id_ && waitpid(id_, &status, options) == id_) {
        // SIGTERM is 15, so a program that it ends yields 143.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // The system may give a collected id to another process, so it must not be signalled
        // again.
        id_ = 0;
    }
    return id_ == 0;
}

int Process::Wait() {
    Reap(0);
    return exitCode_;
}

bool Process::AwaitText(std::string (Process::*stream)() const, std::string_view text) {
    for (auto waited = 0ms; waited < 5min; waited += 20ms) {
        // Checked before the stream is read, so that text written just before the program ended is
        // still found.
        const bool ended = Reap(WNOHANG);
        if ((this->*stream)().find(text) != std::string::npos) return true;
        if (ended) break;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}
