#pragma once

#include <cstddef>
#include <span>

namespace engine {

// Effects that put a sound in a space. Each reads the mono `send` and adds to `left` and `right`,
// which are as long as it.

/// Repeats every `delay` frames, from side to side and duller each time.
void AddEcho(std::span<const float> send, size_t delay, std::span<float> left, std::span<float> right);

/// A hall whose sound dies away in `seconds`.
void AddReverb(std::span<const float> send, float seconds, std::span<float> left, std::span<float> right);

/// The number of repeats after which the echo is too faint to hear.
constexpr int kEchoRepeats = 8;

}  // namespace engine
