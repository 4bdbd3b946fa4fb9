/*
 * Answers the engine's questions to the computer through plain functions, which HostPlatform hands
 * over as a set of callbacks. They keep no state, so each call looks at the clock or the network
 * links afresh.
 */
#include "engine/host/HostPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

int DayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

Reachability ReachabilityOf(const ifaddrs& link) {
    // A link can be listed without an address, so the pointer is checked before the family is
    // read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || link.ifa_flags & IFF_LOOPBACK)
        return Reachability::None;
    // Linux names mobile broadband links wwan0, wwp0s20 and so on.
    return std::string_view(link.ifa_name).starts_with("ww") ? Reachability::MobileData
                                                             : Reachability::LocalNetwork;
}

Reachability BestReachability() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Reachability::LocalNetwork;  // a request will tell
    Reachability best = Reachability::None;
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        best = std::max(best, ReachabilityOf(*link));
    // Only now, because the loop reads names and addresses that belong to the list.
    freeifaddrs(links);
    return best;
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

Platform HostPlatform() {
    return {.dayOfMonth = DayOfMonth, .reachability = BestReachability, .openUrl = OpenUrl};
}

}  // namespace engine
