/*
 * Reads two system clocks in milliseconds and reduces samples to single figures. Percentile does
 * the ranking, Median asks it for the half, and MedianOfEach takes that median across the repeats
 * of each frame.
 */
#include "bench/Timing.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return 1e3 * now.tv_sec + 1e-6 * now.tv_nsec;
}

}  // namespace

double WallClock() {
    return Read(CLOCK_MONOTONIC);
}

double ThreadClock() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double Mean(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    // Of 4 samples, a share of 0.5 gives ceil(2) - 1 = 1, the second smallest; nothing is
    // averaged. For an empty list the index wraps round and at() throws.
    return samples.at(static_cast<size_t>(std::ceil(share * samples.size())) - 1);
}

double Median(Samples samples) {
    return Percentile(std::move(samples), 0.5);
}

Samples MedianOfEach(const std::vector<Samples>& repeats) {
    Samples medians;
    for (size_t frame = 0; frame < repeats.at(0).size(); ++frame) {
        Samples takes;
        // A repeat shorter than the first one throws here.
        for (const Samples& repeat : repeats) takes.push_back(repeat.at(frame));
        medians.push_back(Median(std::move(takes)));
    }
    return medians;
}
