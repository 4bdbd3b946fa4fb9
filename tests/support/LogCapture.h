#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// Records the log while it lives. An error that no TakeErrors has claimed by then fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Every entry so far, of any level.
    const std::vector<std::string>& Lines() const { return lines_; }
    /// How many entries contain `text`.
    int Count(std::string_view text) const;
    void ClearLines() { lines_.clear(); }

    /// The errors since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> lines_, errors_;
};
