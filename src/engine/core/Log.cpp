/*
 * Sends log entries to one spdlog logger and an optional listener, both guarded by one mutex.
 * Standard error is the first sink and an opened file the second, an order that CloseFile and
 * SetConsoleLevel rely on.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace engine {
namespace {

constexpr const char* kPattern = "[%l] %v";

struct LogState {
    LogState() {
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::info);
    }

    std::mutex mutex;
    // The "_st" sinks do no locking of their own, so they depend on the mutex.
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(State().mutex);
    State().logger.log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
    // Runs with the mutex held, so a listener that logged would lock it twice.
    if (State().listener) State().listener(level, text);
}

void Log::OpenFile(const std::string& path) {
    // Must come before the lock below, because it takes the same mutex.
    CloseFile();
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, /*truncate=*/true);
    // The logger's pattern reached only the sinks it had when it was set.
    sink->set_pattern(kPattern);
    std::lock_guard lock(State().mutex);
    State().logger.sinks().push_back(std::move(sink));
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().logger.sinks().resize(1);
}

void Log::SetConsoleLevel(LogLevel least) {
    std::lock_guard lock(State().mutex);
    // Filters at this sink alone, so the file and the listener still get every entry.
    State().logger.sinks().front()->set_level(ToSpdlog(least));
}

void Log::SetListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}

}  // namespace engine
