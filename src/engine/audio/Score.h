#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of music or a sound effect as instruments and timed notes; see docs/content/audio.md.
struct Score {
    enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise };

    /// One source of an instrument's sound, with its own envelope and filters. Times are in
    /// seconds; a decay, release or sweep time is how long it takes to fall to a thousandth.
    struct Layer {
        Wave wave = Wave::Sine;
        float level = 1;
        float ratio = 1;  // of the note's frequency
        float delay = 0;  // after the note's start
        float attack = 0.003f;
        float decay = 1;
        float sustain = 0;  // the share of the level at which the decay ends
        float release = 0.1f;
        float sweep = 0;  // semitones away from the note at which the pitch starts
        float sweepTime = 0.2f;
        float vibrato = 0;      // semitones
        float vibratoRate = 5;  // Hz
        float fm = 0;           // depth of the phase modulation, in radians
        float fmRatio = 1;
        float fmDecay = 1;
        float lowpass = 0;   // Hz; 0 for none
        float highpass = 0;  // Hz; 0 for none
        float resonance = 0.7f;
        float filterSweep = 0;  // octaves away from their frequencies at which the filters start
        float filterTime = 0.5f;
    };

    /// Layers that sound together, and their place in the mix.
    struct Instrument {
        std::vector<Layer> layers;
        float drive = 0;   // how hard the sound is pushed into soft saturation; 0 for none
        float gain = 0;    // dB
        float pan = 0;     // -1 left to 1 right
        float reverb = 0;  // the share sent to the reverb
        float echo = 0;    // the share sent to the echo
        float strum = 0;   // seconds between the notes of a chord
    };

    /// One note of the arrangement.
    struct Note {
        size_t instrument = 0;
        double start = 0;   // bars
        double length = 0;  // bars
        int pitch = 0;      // semitones; 69 is A4, 440 Hz
        int placeInChord = 0;
        float velocity = 1;
    };

    /// Reads the text of a .score file. Throws a ContentError that names `file` and the line.
    static Score Parse(std::string_view text, std::string_view file);

    double BarSeconds() const { return 60.0 * beats / tempo; }

    float tempo = 240;  // beats a minute
    float beats = 4;    // in a bar
    float loop = 0;     // bars after which the piece starts again; 0 for a sound played once
    float channels = 1;
    float loudness = -18;     // dB below full scale, of the loudest moment
    float reverbTime = 1;     // seconds
    float echoBeats = 0.75f;  // between repeats
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

}  // namespace engine
