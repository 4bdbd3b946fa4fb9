/*
 * Renders a score to 16-bit samples. Mix lays the notes into two float tracks with echo and
 * reverb, which are summed for a mono score; then a loop has its tail folded onto its start, and
 * any other piece loses its faint end. Quantise must come last, because it measures the finished
 * tracks to choose one gain for them all.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/Ambience.h"
#include "engine/audio/Voice.h"

namespace engine {
namespace {

using Track = std::vector<float>;

constexpr float kPeakCeiling = 0.6f;  // leaves room for what plays at the same time
// 6400 frames, the window over which Loudness measures.
constexpr size_t kMomentFrames = FramesIn(0.2);

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

void Add(const Track& voice, float gain, size_t start, Track& track) {
    // Leaves a send that no instrument uses empty, so that Mix gives it no tail.
    if (gain == 0) return;
    track.resize(std::max(track.size(), start + voice.size()));
    // Taken after the resize, which may move the samples.
    float* out = track.data() + start;
    for (float sample : voice) *out++ += gain * sample;
}

/// The left and right track of all the notes, with their echo and reverb to the very end.
std::vector<Track> Mix(const Score& score) {
    Track left, right, reverb, echo;
    // Music repeats itself: each different note is rendered once.
    std::map<std::tuple<size_t, int, size_t>, Track> voices;
    for (const Score::Note& note : score.notes) {
        const Score::Instrument& instrument = score.instruments[note.instrument];
        const double held = note.length * score.BarSeconds();
        // Velocity, gain and pan are not in the key because they are applied below, when the voice
        // is added. Lengths that come to the same number of frames share a voice.
        const auto [entry, isNew] = voices.try_emplace({note.instrument, note.pitch, FramesIn(held)});
        if (isNew) entry->second = RenderVoice(instrument, note.pitch, held);

        // With a strum of 0.02 the third note of a chord, at place 2, starts 0.04 seconds late.
        const double strummed = static_cast<double>(instrument.strum) * note.placeInChord;
        const size_t start = FramesIn(note.start * score.BarSeconds() + strummed);
        const float gain = note.velocity * FromDecibels(instrument.gain);
        // The squares of the two pan gains add up to 2 wherever the sound sits, which keeps its
        // power even: 1 and 1 in the middle, 0 and 1.41 at the far right.
        Add(entry->second, gain * std::sqrt(1 - instrument.pan), start, left);
        Add(entry->second, gain * std::sqrt(1 + instrument.pan), start, right);
        Add(entry->second, gain * instrument.reverb, start, reverb);
        Add(entry->second, gain * instrument.echo, start, echo);
    }

    const size_t echoDelay = FramesIn(score.echoBeats * 60 / score.tempo);
    // The effects write no further than their send reaches, so it is lengthened first. At 0.75
    // beats and tempo 240 a repeat takes 6000 frames, and eight add 48000.
    if (!echo.empty()) echo.resize(echo.size() + kEchoRepeats * echoDelay);
    if (!reverb.empty()) reverb.resize(reverb.size() + FramesIn(score.reverbTime));
    left.resize(std::max({left.size(), right.size(), echo.size(), reverb.size()}));
    right.resize(left.size());
    AddEcho(echo, echoDelay, left, right);
    AddReverb(reverb, score.reverbTime, left, right);
    return {std::move(left), std::move(right)};
}

void WrapRound(Track& track, size_t frames) {
    // What rings past the end is heard over the start of the next round: with 100 frames, frame
    // 250 is added to frame 50. A shorter track is filled up with silence.
    for (size_t i = frames; i < track.size(); ++i) track[i % frames] += track[i];
    track.resize(frames);
}

float Peak(const Track& track) {
    float peak = 0;
    for (float sample : track) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Cuts off the end that is too faint to hear, and fades into the cut.
void TrimTail(std::vector<Track>& tracks) {
    constexpr float kFaint = 0.003f;  // of the peak
    size_t frames = 0;
    for (const Track& track : tracks) {
        const float faint = kFaint * Peak(track);
        const auto last =
            std::find_if(track.rbegin(), track.rend(), [&](float s) { return std::abs(s) > faint; });
        // The distance from the last audible sample to the front is the number of frames to keep,
        // 0 for silence. The longer side decides, so both stay equally long.
        frames = std::max(frames, static_cast<size_t>(track.rend() - last));
    }
    const size_t fade = std::min(frames, FramesIn(0.02));
    for (Track& track : tracks) {
        track.resize(frames);
        for (size_t i = 0; i < fade; ++i) {
            // Counts back from the end, where the factor is 0.
            track[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

/// The root mean square of the loudest moment, discounting the deep bass as the ear does.
float Loudness(const Track& track) {
    constexpr float kBassFollow = 0.025f;  // a corner of about 130 Hz
    Track energy(kMomentFrames);
    double sum = 0, most = 0;
    float bass = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        // Follows only the slow movement, so that subtracting it below leaves the sound without
        // its bass.
        bass += kBassFollow * (track[i] - bass);
        float& slot = energy[i % kMomentFrames];
        // The slot still holds the energy from 6400 frames ago, so `sum` covers just the latest
        // window. A shorter sound is divided by the full window too: a steady 0.05 seconds counts
        // half as loud.
        sum -= slot;
        slot = (track[i] - bass) * (track[i] - bass);
        sum += slot;
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / kMomentFrames));
}

Pcm Quantise(const std::vector<Track>& tracks, float wantedLoudness) {
    float loudness = 0, peak = 0;
    for (const Track& track : tracks) {
        loudness = std::max(loudness, Loudness(track));
        peak = std::max(peak, Peak(track));
    }
    // The peak wins over the wanted loudness: at loudness 0.1 and peak 0.8, a wanted 0.126 asks
    // for 1.26 but the ceiling allows 0.75. Silence gets 0 and avoids the division.
    const float gain =
        loudness > 0 ? INT16_MAX * std::min(wantedLoudness / loudness, kPeakCeiling / peak) : 0;
    Pcm pcm{static_cast<int>(tracks.size()), std::vector<int16_t>(tracks.size() * tracks[0].size())};
    int16_t* out = pcm.samples.data();
    for (size_t i = 0; i < tracks[0].size(); ++i) {
        for (const Track& track : tracks) *out++ = static_cast<int16_t>(std::lrint(track[i] * gain));
    }
    return pcm;
}

}  // namespace

Pcm Synthesise(const Score& score) {
    std::vector<Track> tracks = Mix(score);
    if (score.channels < 2) {
        Add(tracks[1], 1, 0, tracks[0]);
        tracks.pop_back();
    }
    // A loop must keep its exact length to return on the beat, so its end is never trimmed.
    if (score.loop > 0) {
        for (Track& track : tracks) WrapRound(track, FramesIn(score.loop * score.BarSeconds()));
    } else {
        TrimTail(tracks);
    }
    return Quantise(tracks, FromDecibels(score.loudness));
}

}  // namespace engine
