#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

/// A program from this one's folder, whose output is read as it comes. It is ended when this goes.
class ChildProgram {
public:
    ChildProgram(const std::string& name, std::vector<std::string> arguments);
    ChildProgram(const ChildProgram&) = delete;
    ~ChildProgram();

    /// Waits for the next line. Throws when the program ends without one.
    std::string ReadLine();
    /// A size from the system's status of the process, such as "VmRSS".
    double Megabytes(std::string_view field) const;

private:
    std::string name_;
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};
