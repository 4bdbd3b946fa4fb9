#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Frames a second of every clip and of the output.
constexpr int kSampleRate = 32000;

/// The number of whole frames in a span of time.
constexpr size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// Finished sound as 16-bit samples.
struct Pcm {
    int channels = 1;              // 1, or 2 for left and right in turn
    std::vector<int16_t> samples;  // a whole number of frames

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    float Seconds() const { return static_cast<float>(Frames()) / kSampleRate; }
};

}  // namespace engine
