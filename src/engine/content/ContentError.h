#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Something is wrong with content. The text starts with the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const std::string& place, const std::string& problem)
        : std::runtime_error(place + ": " + problem) {}
};

}  // namespace engine
