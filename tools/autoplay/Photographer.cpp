/*
 * Saves a picture for each sight's name and replaces it only with one of greater merit. A sight
 * that appears gets a due time, is considered once when that comes, and starts over if it leaves
 * and returns.
 */
#include "autoplay/Photographer.h"

#include <limits>

#include "autoplay/Sights.h"
#include "engine/render/Png.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

Photographer::Photographer(Path folder)
    : folder_(std::move(folder)), window_({.title = "Tolvanex", .hidden = true}), renderer_(window_) {
    create_directories(folder_);
}

void Photographer::Watch() {
    const double now = Time::Now(Clock::Real);
    std::map<std::string, double> dueTimes;
    for (const Sight& sight : CurrentSights()) {
        const auto earlier = dueTimes_.find(sight.name);
        double& due = dueTimes[sight.name] = earlier == dueTimes_.end() ? now + sight.delay : earlier->second;
        if (now < due) continue;
        // Considered once per appearance, even if no picture is taken.
        due = kNever;

        const auto saved = merits_.find(sight.name);
        // An equal merit does not count as better, so the first picture stays.
        if (saved != merits_.end() && saved->second >= sight.merit) continue;
        merits_[sight.name] = sight.merit;
        renderer_.Draw();
        engine::SavePng(renderer_.Capture(), folder_ / (sight.name + ".png"));
    }
    // Sights that are gone drop out here, and with them their due times.
    dueTimes_ = std::move(dueTimes);
}
