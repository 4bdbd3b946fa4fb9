#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The process's log. Each entry goes to standard error, and to a file once one is opened.
/// A lone text is written as it stands; with arguments it is a format.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
                     const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    /// Starts the file afresh; throws when it cannot be written.
    static void OpenFile(const std::string& path);
    static void CloseFile();

    /// Keeps entries below `least` off standard error.
    static void SetConsoleLevel(LogLevel least);

    /// Hands every entry to `listener` as well, in place of the previous listener. It must not log.
    static void SetListener(Listener listener);
};

}  // namespace engine
