#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class Reachability { None, MobileData, LocalNetwork };

/// What a world takes from outside. The defaults touch nothing; the host fills in the real things.
struct Platform {
    uint64_t seed = 1;
    std::string dataFolder;   // for saves and downloads; none keeps preferences and the save in memory
    std::string packageFile;  // the installed content
    std::function<int()> dayOfMonth = [] { return 1; };
    std::function<Reachability()> reachability = [] { return Reachability::LocalNetwork; };
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};
};

}  // namespace engine
