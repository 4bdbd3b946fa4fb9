/*
 * Hooks the engine's log for its lifetime, keeping all lines for searching and the errors apart,
 * so that unclaimed ones can fail the test.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace engine;

LogCapture::LogCapture() {
    Log::SetConsoleLevel(LogLevel::Error);
    Log::SetListener([this](LogLevel level, std::string_view text) {
        lines_.emplace_back(text);
        if (level == LogLevel::Error) errors_.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    // The listener holds this object's address, so it must go before the object does.
    Log::SetListener(nullptr);
    for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogCapture::Count(std::string_view text) const {
    return std::ranges::count_if(lines_,
                                 [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogCapture::TakeErrors() {
    return std::exchange(errors_, {});
}
