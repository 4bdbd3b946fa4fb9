#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/Paths.h"

/// Another program, with what it prints kept in files. It is ended when this goes.
class Process {
public:
    /// The program is looked up in PATH; start with "env" to change its environment.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    /// The exit code, or 128 plus the signal that ended it.
    int Wait();

    std::string Output() const { return engine::ReadFile(folder_ / "out"); }
    std::string Errors() const { return engine::ReadFile(folder_ / "err"); }
    /// Waits until that stream holds `text`; false when the program ends, or minutes pass, without it.
    [[nodiscard]] bool AwaitText(std::string (Process::*stream)() const, std::string_view text);

private:
    bool Reap(int options);

    TempFolder folder_;
    pid_t id_ = 0;  // 0 once it has ended
    int exitCode_ = 0;
};
