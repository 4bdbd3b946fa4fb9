/*
 * Tables of the settings that a score file can give to the score, its instruments and their
 * layers. The parser finds a name in the table, checks the number against the limits and stores it
 * through the pointer to member, so a further setting needs only a field and a row.
 */
#pragma once

#include <string_view>

#include "engine/audio/Score.h"

namespace engine {

/// A `name=number` setting of a score file: the field that it sets and the values it may take.
template <class T>
struct ScoreSetting {
    std::string_view name;
    // Every field set this way must be a float, even a count such as `channels`.
    float T::*field;
    // Both limits are allowed values. Defaults are not checked against them: `loop` is 0 only when
    // left out.
    float min;
    float max;
};

// With these limits a bar lasts from 60 * 1 / 960 = 0.0625 to 60 * 12 / 30 = 24 seconds, never
// zero.
inline constexpr ScoreSetting<Score> kScoreSettings[] = {
    {"tempo", &Score::tempo, 30, 960},
    {"beats", &Score::beats, 1, 12},
    {"loop", &Score::loop, 1, 256},
    {"channels", &Score::channels, 1, 2},
    {"loudness", &Score::loudness, -60, 0},
    {"reverb-time", &Score::reverbTime, 0.1f, 8},
    {"echo-beats", &Score::echoBeats, 0.05f, 2},
};

// Mix takes the roots of 1 - pan and 1 + pan, so pan must stay within -1 and 1.
inline constexpr ScoreSetting<Score::Instrument> kInstrumentSettings[] = {
    {"drive", &Score::Instrument::drive, 0, 10}, {"gain", &Score::Instrument::gain, -60, 20},
    {"pan", &Score::Instrument::pan, -1, 1},     {"reverb", &Score::Instrument::reverb, 0, 1},
    {"echo", &Score::Instrument::echo, 0, 1},    {"strum", &Score::Instrument::strum, 0, 0.5f},
};

// The shortest attack and release are just long enough not to click.
inline constexpr ScoreSetting<Score::Layer> kLayerSettings[] = {
    {"level", &Score::Layer::level, 0, 10},
    {"ratio", &Score::Layer::ratio, 0.1f, 20},
    {"delay", &Score::Layer::delay, 0, 5},
    {"attack", &Score::Layer::attack, 0.001f, 5},
    {"decay", &Score::Layer::decay, 0.01f, 20},
    {"sustain", &Score::Layer::sustain, 0, 1},
    {"release", &Score::Layer::release, 0.02f, 10},
    {"sweep", &Score::Layer::sweep, -48, 48},
    {"sweep-time", &Score::Layer::sweepTime, 0.01f, 20},
    {"vibrato", &Score::Layer::vibrato, 0, 12},
    {"vibrato-rate", &Score::Layer::vibratoRate, 0.1f, 100},
    {"fm", &Score::Layer::fm, 0, 20},
    {"fm-ratio", &Score::Layer::fmRatio, 0.1f, 20},
    {"fm-decay", &Score::Layer::fmDecay, 0.01f, 20},
    {"lowpass", &Score::Layer::lowpass, 20, 14000},
    {"highpass", &Score::Layer::highpass, 20, 14000},
    {"resonance", &Score::Layer::resonance, 0.5f, 10},
    {"filter-sweep", &Score::Layer::filterSweep, -6, 6},
    {"filter-time", &Score::Layer::filterTime, 0.01f, 20},
};

}  // namespace engine
