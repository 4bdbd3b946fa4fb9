/*
 * Turns one note of an instrument into mono samples. RenderVoice finds the frequency and has
 * AddLayer mix each layer into one shared buffer, which grows to fit the longest; the drive then
 * bends the finished sum. A layer is made in blocks of kControlFrames: pitch, swept filters and
 * the envelope's target move once per block, while each sample goes from the oscillator through
 * the filters to a level that slides evenly. All randomness comes from a seed made of pitch and
 * layer, so the same note gives the same samples.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/audio/Pcm.h"
#include "engine/core/Maths.h"

namespace engine {
namespace {

constexpr float kSilence = 0.001f;  // where decays count as over
constexpr float kHighestHz = 0.45f * kSampleRate;
constexpr size_t kControlFrames = 16;  // pitch and filters move once in so many frames

/// What is left after `time` of something that falls from 1 to silence in `duration`.
float Remaining(float time, float duration) {
    // Exponential, so equal times lose equal shares: half the duration leaves about 0.032, the
    // whole 0.001.
    return std::pow(kSilence, time / duration);
}

/// The sine of an angle in turns, by a refined parabola: much quicker than std::sin.
float Sine(float turns) {
    // x runs from -1 to 1 over a turn. An eighth of a turn gives x = -0.75 and a parabola of 0.75,
    // which the last line pulls down to 0.708; the true sine is 0.707.
    const float x = 2 * (turns - std::floor(turns)) - 1;
    const float parabola = 4 * x * (std::abs(x) - 1);
    return parabola * (0.776f + 0.224f * std::abs(parabola));
}

/// A saw with its jump rounded off, which keeps it from aliasing.
float Saw(float phase, float step) {
    const float saw = 2 * phase - 1;
    // Only phases within one step of the jump are bent, towards 0 from both sides. With a step of
    // 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65, and phase 0.95 gives 0.65.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return saw + after * after - before * before;
}

float Noise(std::minstd_rand& random) {
    return static_cast<float>(random()) * (2.0f / static_cast<float>(std::minstd_rand::max())) - 1;
}

/// A plucked string: a bent shape that goes round a delay line and mellows on each trip.
class PluckedString {
public:
    void Pluck(float hz, std::minstd_rand& random) {
        constexpr float kPluckedAt = 0.13f;  // of the string's length
        constexpr float kScrape = 0.12f;
        // Averaging delays by half a frame, and an all-pass by the fraction that tunes the string.
        const float period = kSampleRate / std::min(hz, kSampleRate / 4.0f) - 0.5f;
        // The cap on hz keeps the period at 3.5 frames or more, so the line has at least 3. The
        // all-pass is left with 0.5 to 1.5 frames: a period of 100.2 makes a line of 99, a delay
        // of 1.2 and a tuning_ of about -0.09.
        line_.resize(static_cast<size_t>(period - 0.5f));
        const auto length = static_cast<float>(line_.size());
        tuning_ = (1 - (period - length)) / (1 + (period - length));
        for (size_t i = 0; i < line_.size(); ++i) {
            const float x = static_cast<float>(i) / length;
            // A triangle that peaks at 2 where the string is plucked and is 0 at both ends,
            // roughened by noise.
            line_[i] = 2 * std::min(x / kPluckedAt, (1 - x) / (1 - kPluckedAt)) + kScrape * Noise(random);
        }
        // Any offset, the part held in the two filters included, would never die away.
        const float inFilters = line_.back() * (period + 0.5f - length);
        // One trip takes period + 0.5 frames, more than the line holds. The filters hold the rest
        // as copies of the last sample, so that sample counts for more: 1.7 times extra in the
        // example of 100.2.
        const float mean = std::accumulate(line_.begin(), line_.end(), inFilters) / (period + 0.5f);
        for (float& sample : line_) sample -= mean;
        last_ = averaged_ = tuned_ = line_.back();
    }

    // Needs Pluck first, as the line starts out empty. The sample read is replaced by its filtered
    // self, to be heard again one trip later; averaging neighbours is what takes off the highs.
    float Next() {
        const float sample = line_[at_];
        const float averaged = (sample + last_) / 2;
        // The all-pass needs the previous average and its own previous output, so averaged_ may
        // only be replaced after this.
        tuned_ = tuning_ * (averaged - tuned_) + averaged_;
        last_ = sample;
        averaged_ = averaged;
        line_[at_] = tuned_;
        if (++at_ == line_.size()) at_ = 0;
        return sample;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
    float tuning_ = 0, last_ = 0, averaged_ = 0, tuned_ = 0;
};

/// A layer's raw wave.
class Oscillator {
public:
    // Keeps a reference to the layer, which must outlive it. A string is tuned here once and for
    // all; sweep and vibrato do not reach it.
    Oscillator(const Score::Layer& layer, float hz, unsigned seed) : layer_(layer), hz_(hz), random_(seed) {
        if (layer.wave == Score::Wave::Pluck) string_.Pluck(hz, random_);
    }

    // Must run before the first Next, because step_ starts at 0 and Saw divides by it.
    void MoveTo(float time) {
        // In semitones: a sweep of 12 starts an octave high and settles on the note.
        const float semitones = layer_.sweep * Remaining(time, layer_.sweepTime) +
                                layer_.vibrato * Sine(time * layer_.vibratoRate);
        step_ = std::min(hz_ * std::exp2(semitones / 12), kHighestHz) / kSampleRate;
        fmTurns_ = layer_.fm / (2 * kPi) * Remaining(time, layer_.fmDecay);
    }

    float Next() {
        phase_ += step_;
        // One subtraction is enough, since kHighestHz holds step_ to 0.45. The modulator's step is
        // multiplied by fmRatio and has no such bound, hence the loop in Modulation.
        if (phase_ >= 1) phase_ -= 1;
        switch (layer_.wave) {
            case Score::Wave::Sine: return Sine(phase_ + Modulation());
            case Score::Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Score::Wave::Saw: return Saw(phase_, step_);
            case Score::Wave::Square:
                // Two saws half a turn apart cancel each other's slope and leave -1 in the first
                // half and 1 in the second, with both jumps rounded.
                return Saw(phase_, step_) - Saw(phase_ + (phase_ < 0.5f ? 0.5f : -0.5f), step_);
            case Score::Wave::Pluck: return string_.Next();
            case Score::Wave::Noise: return Noise(random_);
        }
        return 0;
    }

private:
    float Modulation() {
        if (layer_.fm == 0) return 0;
        fmPhase_ += step_ * layer_.fmRatio;
        while (fmPhase_ >= 1) fmPhase_ -= 1;
        return fmTurns_ * Sine(fmPhase_);
    }

    const Score::Layer& layer_;
    float hz_;
    std::minstd_rand random_;
    PluckedString string_;
    float phase_ = 0, step_ = 0, fmPhase_ = 0, fmTurns_ = 0;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    // Leaves the filter's memory alone, so it can be retuned in the middle of a sound. The cap on
    // hz keeps the tangent away from its pole at half the sample rate.
    void Tune(float hz, float resonance) {
        gain_ = std::tan(kPi * std::min(hz, kHighestHz) / kSampleRate);
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    float Low(float in) {
        // High advances the state, so call either Low or High once per sample, not both.
        High(in);
        return low_;
    }

    float High(float in) {
        const float high = (in - (damping_ + gain_) * first_ - second_) * scale_;
        const float band = gain_ * high + first_;
        low_ = gain_ * band + second_;
        first_ = band + gain_ * high;
        second_ = low_ + gain_ * band;
        return high;
    }

private:
    float gain_ = 0, damping_ = 0, scale_ = 0, first_ = 0, second_ = 0, low_ = 0;
};

float Envelope(const Score::Layer& layer, float time, float held) {
    const float rise = std::min(time / layer.attack, 1.0f);
    // Falls from 1 to the sustain level once the attack is over. The release is a factor of its
    // own, so a note let go early fades from wherever it has got to.
    const float fall = Remaining(std::max(time - layer.attack, 0.0f), layer.decay);
    const float release = Remaining(std::max(time - held, 0.0f), layer.release);
    return layer.level * rise * std::lerp(layer.sustain, 1.0f, fall) * release;
}

void AddLayer(const Score::Layer& layer, float hz, float held, unsigned seed, std::vector<float>& out) {
    float seconds = held + layer.release;
    // Without sustain the layer is silent after its decay, however long the note is held.
    if (layer.sustain == 0) seconds = std::min(seconds, layer.attack + layer.decay);
    const size_t blocks = FramesIn(seconds) / kControlFrames + 1;
    const size_t start = FramesIn(layer.delay);
    // Only ever grows, and new frames are zero, so layers can be added in any order. Take pointers
    // into the buffer after this, as it may move.
    out.resize(std::max(out.size(), start + blocks * kControlFrames));

    constexpr float kBlockSeconds = static_cast<float>(kControlFrames) / kSampleRate;
    Oscillator oscillator(layer, hz * layer.ratio, seed);
    Filter lowpass, highpass;
    float level = 0;
    float* next = &out[start];
    for (size_t block = 0; block < blocks; ++block) {
        const float time = static_cast<float>(block) * kBlockSeconds;
        oscillator.MoveTo(time);
        if (block == 0 || layer.filterSweep != 0) {
            const float shift = std::exp2(layer.filterSweep * Remaining(time, layer.filterTime));
            lowpass.Tune(layer.lowpass * shift, layer.resonance);
            highpass.Tune(layer.highpass * shift, layer.resonance);
        }
        // The level for the end of this block. The last block aims for 0, so that the cut makes no
        // click. Going from 0 to 0.8 adds 0.05 per frame.
        const float target = block + 1 < blocks ? Envelope(layer, time + kBlockSeconds, held) : 0;
        const float slope = (target - level) / kControlFrames;
        for (size_t i = 0; i < kControlFrames; ++i, level += slope) {
            float sample = oscillator.Next();
            // A cutoff of 0 turns a filter off.
            if (layer.lowpass > 0) sample = lowpass.Low(sample);
            if (layer.highpass > 0) sample = highpass.High(sample);
            *next++ += sample * level;
        }
    }
}

}  // namespace

std::vector<float> RenderVoice(const Score::Instrument& instrument, int pitch, double seconds) {
    // Pitch 69 is 440 Hz, and 12 more doubles it: 81 is 880 Hz.
    const float hz = 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
    std::vector<float> out;
    // Each layer of each pitch gets noise of its own, the same on every run.
    auto seed = static_cast<unsigned>(pitch + 1) * 7919;
    for (const Score::Layer& layer : instrument.layers) {
        AddLayer(layer, hz, static_cast<float>(seconds), ++seed, out);
    }
    // Bends the sum, so the layers distort one another. A drive of 0 has to be skipped, as it
    // would multiply everything to silence.
    if (instrument.drive > 0) {
        for (float& sample : out) sample = std::tanh(instrument.drive * sample);
    }
    return out;
}

}  // namespace engine
