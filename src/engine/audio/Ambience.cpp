#include "engine/audio/Ambience.h"

#include <cmath>
#include <vector>

#include "engine/audio/Pcm.h"

namespace engine {
namespace {

/// Keeps dying signals out of the denormal range, where arithmetic is slow.
constexpr float kFloor = 1e-15f;

/// Gives back what it is fed a fixed number of frames later.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : line_(frames) {}

    float Out() const { return line_[at_]; }

    void Feed(float sample) {
        line_[at_] = sample;
        if (++at_ == line_.size()) at_ = 0;
    }

    /// Feeds a sample with some of its treble taken off, as a wall does.
    void FeedDulled(float sample) {
        constexpr float kBrightness = 0.6f;
        dulled_ += kBrightness * (sample + kFloor - dulled_);
        Feed(dulled_);
    }

    /// Works as an all-pass, which smears a sample in time without colouring it.
    float Diffuse(float sample) {
        constexpr float kDiffusion = 0.62f;
        const float delayed = Out();
        const float fed = sample + kFloor + kDiffusion * delayed;
        Feed(fed);
        return delayed - kDiffusion * fed;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
    float dulled_ = 0;
};

}  // namespace

void AddEcho(std::span<const float> send, size_t delay, std::span<float> left, std::span<float> right) {
    constexpr float kFeedback = 0.42f;
    DelayLine first(delay), second(delay);
    for (size_t i = 0; i < send.size(); ++i) {
        const float a = first.Out(), b = second.Out();
        left[i] += a;
        right[i] += b;
        first.FeedDulled(send[i] + kFeedback * b);
        second.FeedDulled(kFeedback * a);
    }
}

void AddReverb(std::span<const float> send, float seconds, std::span<float> left, std::span<float> right) {
    // Prime lengths, so that the reflections never line up into a pitch.
    constexpr size_t kPathFrames[] = {1087, 1327, 1621, 1973, 2311, 2719};
    constexpr size_t kPaths = std::size(kPathFrames);
    constexpr float kLevel = 0.4f;
    DelayLine diffusers[] = {DelayLine(139), DelayLine(283), DelayLine(443)};
    std::vector<DelayLine> paths;
    float kept[kPaths];
    for (size_t frames : kPathFrames) {
        kept[paths.size()] = std::pow(0.001f, static_cast<float>(frames) / (seconds * kSampleRate));
        paths.emplace_back(frames);
    }
    for (size_t i = 0; i < send.size(); ++i) {
        float in = send[i] * kLevel;
        for (DelayLine& diffuser : diffusers) in = diffuser.Diffuse(in);
        float out[kPaths];
        float sum = 0;
        for (size_t p = 0; p < kPaths; ++p) sum += out[p] = paths[p].Out() * kept[p];
        // This mix scatters each path into all the others and loses no energy.
        const float shared = in - sum * (2.0f / kPaths);
        for (size_t p = 0; p < kPaths; ++p) paths[p].FeedDulled(out[(p + 1) % kPaths] + shared);
        left[i] += out[0] - out[2] + out[4];
        right[i] += out[1] - out[3] + out[5];
    }
}

}  // namespace engine
