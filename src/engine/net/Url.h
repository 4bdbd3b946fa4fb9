#pragma once

#include <string>

namespace engine {

/// The parts of a web address; all empty when it is none.
struct Url {
    explicit Url(const std::string& text);

    /// Whether it names this machine, which is within reach without a network.
    bool IsLoopback() const;

    std::string host;
    std::string fileName;  // the end of the path, with its escapes undone
};

}  // namespace engine
