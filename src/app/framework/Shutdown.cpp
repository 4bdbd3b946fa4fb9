/*
 * A stack of release callbacks, run from the top until it is empty.
 */
#include "app/framework/Shutdown.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Releases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

}  // namespace

void AtShutdown(std::function<void()> release) {
    Releases().push_back(std::move(release));
}

void RunShutdown() {
    while (!Releases().empty()) {
        // Taken off before it runs, so a release may register another, which then runs next.
        const std::function<void()> release = std::move(Releases().back());
        Releases().pop_back();
        release();
    }
}
