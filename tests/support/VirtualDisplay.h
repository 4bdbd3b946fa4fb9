#pragma once

#include <stdexcept>

#include "engine/core/Strings.h"
#include "support/Process.h"

/// An X server of a test's own, on which real programs open their windows.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!xvfb_.AwaitText(&Process::Output, "\n"))
            throw std::runtime_error("Xvfb does not start: " + xvfb_.Errors());
        variable_ = "DISPLAY=:" + std::string(engine::Split(xvfb_.Output(), '\n')[0]);
    }

    /// The command that runs `words` on this display, without sound. They may start with variables.
    std::vector<std::string> Command(std::vector<std::string> words) const {
        // Graphics drivers keep memory until the process ends, which is no leak of ours.
        words.insert(words.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", variable_,
                                     "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
        return words;
    }

private:
    Process xvfb_{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"}};
    std::string variable_;
};
