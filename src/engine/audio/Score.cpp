/*
 * Turns the text of a score into instruments and notes timed in bars, in one pass from top to
 * bottom. A line that begins without a blank is a statement, and decides whether the indented
 * lines below it are layers of an instrument or bars of a pattern. Patterns stay in the parser: a
 * `play` line copies their notes into the score, moved in time and pitch, so both the instrument
 * and the pattern must be defined above it. Errors leave through Fail, which throws with the
 * number of the line being read.
 */
#include "engine/audio/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "engine/audio/ScoreSettings.h"
#include "engine/content/ContentError.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

using Words = std::span<const std::string_view>;

constexpr int kHitPitch = 69;  // what `x` plays
constexpr int kHighestPitch = 127;
// Velocities of a step that ends in `!` or `?`; an unmarked one has 1.
constexpr float kAccent = 1.35f;
constexpr float kSoft = 0.55f;
// Limits a loop or, without one, each `play` line. At the default tempo and beats a bar lasts 60 *
// 4 / 240 = 1 second, which allows 180 bars.
constexpr int kLongestSeconds = 180;

constexpr std::pair<std::string_view, Score::Wave> kWaves[] = {
    {"sine", Score::Wave::Sine},     {"triangle", Score::Wave::Triangle}, {"saw", Score::Wave::Saw},
    {"square", Score::Wave::Square}, {"pluck", Score::Wave::Pluck},       {"noise", Score::Wave::Noise},
};

/// The pieces of `text` between any of `separators`, without the empty ones.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        // The last piece has no separator after it, so end + 1 would pass the end of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// Only a # that begins a word begins a comment: the others are sharps.
std::string_view WithoutComment(std::string_view line) {
    // `F#4 G4 # lead` is cut to `F#4 G4`. Without a comment find gives npos, and substr keeps the
    // whole line.
    return line.starts_with('#') ? std::string_view() : line.substr(0, line.find(" #"));
}

/// Reads a score line by line, laying patterns out as notes when it meets a `play` line.
class ScoreParser {
public:
    explicit ScoreParser(std::string_view file) : file_(file) {}

    Score Parse(std::string_view text) {
        for (std::string_view line : Split(text, '\n')) {
            ++line_;
            ReadLine(WithoutComment(line));
        }
        if (score_.notes.empty()) Fail("the score plays no note");
        return std::move(score_);
    }

private:
    struct Pattern {
        std::vector<Score::Note> notes;
        // Also the place of the next bar, counted from the pattern's start.
        int bars = 0;
        size_t sounding = 0;  // how many of the last notes a `-` would hold
    };

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ContentError(fmt::format("{}, line {}", file_, line_), problem);
    }

    void ReadLine(std::string_view line) {
        const std::vector<std::string_view> words = Pieces(line, kBlanks);
        if (words.empty()) return;
        // The front may be read only because a line with words is not empty.
        if (kBlanks.find(line.front()) == std::string_view::npos) return ReadStatement(words);
        if (inInstrument_) return ReadLayer(words);
        if (!pattern_) Fail("an indented line belongs under an instrument or a pattern");
        // Bar lines at either end add no bar: Pieces drops empty text and ReadBar ignores a bar of
        // blanks.
        for (std::string_view bar : Pieces(line, "|")) ReadBar(Pieces(bar, kBlanks));
    }

    void ReadStatement(Words words) {
        // Cleared for every statement, so that an indented line under `play` or `score` is an
        // error and does not extend an earlier block.
        inInstrument_ = false;
        pattern_ = nullptr;
        const std::string_view keyword = words[0];
        if (keyword == "score") return ReadHeader(words.subspan(1));
        if (keyword != "instrument" && keyword != "pattern" && keyword != "play") {
            Fail(fmt::format("unknown statement '{}'", keyword));
        }
        if (words.size() < 2) Fail(fmt::format("'{}' needs a name", keyword));
        if (keyword == "instrument") return BeginInstrument(words[1], words.subspan(2));
        if (keyword == "play") return ReadPlay(words[1], words.subspan(2));
        if (words.size() > 2) Fail("a pattern's notes go on indented lines below its name");
        // The pointer stays good while more patterns are defined, since a map does not move its
        // elements.
        pattern_ = &Define(patterns_, words[1]);
    }

    void ReadHeader(Words settings) {
        // A `play` line needs an instrument, so this also stops the tempo from changing once notes
        // have been checked against the length of the piece.
        if (!instruments_.empty()) Fail("'score' must come first");
        Apply<Score>(kScoreSettings, settings, score_);
        if (score_.loop * score_.BarSeconds() > kLongestSeconds) Fail("the loop is too long");
    }

    void BeginInstrument(std::string_view name, Words settings) {
        // The size before the append on the next line is the new instrument's index, which its
        // notes will carry.
        Define(instruments_, name) = score_.instruments.size();
        Apply<Score::Instrument>(kInstrumentSettings, settings, score_.instruments.emplace_back());
        inInstrument_ = true;
    }

    void ReadLayer(Words words) {
        const auto* wave = std::ranges::find(kWaves, words[0], [](const auto& entry) { return entry.first; });
        if (wave == std::end(kWaves)) Fail(fmt::format("unknown wave '{}'", words[0]));
        Score::Layer& layer = score_.instruments.back().layers.emplace_back();
        layer.wave = wave->second;
        Apply<Score::Layer>(kLayerSettings, words.subspan(1), layer);
    }

    /// The steps of a bar share it evenly.
    void ReadBar(Words steps) {
        if (steps.empty()) return;
        // In bars: `C4 - . E4` has steps of 0.25, so C4 starts at 0 and lasts 0.5, and E4 starts
        // at 0.75.
        const double length = 1.0 / static_cast<double>(steps.size());
        double start = pattern_->bars++;
        for (std::string_view step : steps) {
            if (step == "-") {
                // Holds the whole last chord, across a bar line too: a quarter-bar note followed
                // by a bar `- .` grows to 0.25 + 0.5 = 0.75. After a rest, or at the pattern's
                // start, there is nothing to hold.
                for (Score::Note& held : std::span(pattern_->notes).last(pattern_->sounding)) {
                    held.length += length;
                }
            } else {
                // Reset before ReadChord, which counts the new chord's notes up from 0.
                pattern_->sounding = 0;
                if (step != ".") ReadChord(step, {.start = start, .length = length});
            }
            start += length;
        }
    }

    void ReadChord(std::string_view chord, Score::Note note) {
        // The mark comes after the last note and sets the velocity of them all, as in `C4+E4!`.
        if (chord.ends_with('!') || chord.ends_with('?')) {
            note.velocity = chord.ends_with('!') ? kAccent : kSoft;
            chord.remove_suffix(1);
        }
        for (std::string_view name : Pieces(chord, "+")) {
            note.pitch = Pitch(name);
            // One count serves twice: its value before the step is the note's place for strumming,
            // and its final value is how many notes a `-` holds.
            note.placeInChord = static_cast<int>(pattern_->sounding++);
            pattern_->notes.push_back(note);
        }
    }

    int Pitch(std::string_view name) const {
        if (name == "x") return kHitPitch;
        // A letter's position in this string is its semitone above C, the blanks standing for the
        // black keys: E is 4, F is 5, A is 9.
        const size_t letter = std::string_view("C D EF G A B").find(name.front());
        const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
        const int octave = name.back() - '0';
        // A three-letter name without # or b in the middle has accidental 0, and so fails on its
        // length.
        if (letter == std::string_view::npos || name.size() != (accidental ? 3 : 2) || octave < 0 ||
            octave > 8) {
            Fail(fmt::format("'{}' is not a note", name));
        }
        // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
        return 12 * (octave + 1) + static_cast<int>(letter) + accidental;
    }

    /// Each entry is `pattern[+-semitones][*times]`, or `.[*times]` for silent bars.
    void ReadPlay(std::string_view instrumentName, Words entries) {
        const size_t instrument = Find(instruments_, instrumentName, "instrument");
        // A looped piece must fit its loop; any other is held to the longest time.
        const double lastBar = score_.loop > 0 ? score_.loop : kLongestSeconds / score_.BarSeconds();
        const Pattern rest{.notes = {}, .bars = 1};
        // Each `play` line starts again at bar 0, so lines sound together and not in turn.
        int bar = 0;
        for (std::string_view entry : entries) {
            // Cut from the end inwards: in `riff+12*2` the times must go first, or the shift would
            // be read from `12*2`.
            const int times = TakeSuffix(entry, "*", 1, 256, 1);
            const int up = TakeSuffix(entry, "+", 0, 48, 0);
            const int down = TakeSuffix(entry, "-", 0, 48, 0);
            const Pattern& pattern = entry == "." ? rest : Find(patterns_, entry, "pattern");
            for (int i = 0; i < times; ++i, bar += pattern.bars) {
                // Checked before each copy: with a loop of 8 bars, a third round of a 4-bar
                // pattern would end at 12 and fails.
                if (bar + pattern.bars > lastBar) Fail(fmt::format("the line runs past bar {:.0f}", lastBar));
                Place(pattern, instrument, bar, up - down);
            }
        }
    }

    void Place(const Pattern& pattern, size_t instrument, int bar, int shift) {
        // A copy of each note, because the pattern may be played again with another instrument or
        // shift.
        for (Score::Note note : pattern.notes) {
            note.instrument = instrument;
            note.start += bar;
            note.pitch += shift;
            if (note.pitch < 0 || note.pitch > kHighestPitch) Fail("a note is shifted out of range");
            score_.notes.push_back(note);
        }
    }

    /// Cuts `mark` and the number after it off the end of `entry`.
    int TakeSuffix(std::string_view& entry, std::string_view mark, int min, int max, int absent) const {
        const size_t at = entry.find(mark);
        if (at == std::string_view::npos) return absent;
        const int number = Number(entry.substr(at + 1), min, max, mark);
        entry = entry.substr(0, at);
        return number;
    }

    template <class T>
    T Number(std::string_view text, T min, T max, std::string_view what) const {
        const std::optional<T> value = ParseNumber<T>(text);
        if (!value || *value < min || *value > max) {
            Fail(fmt::format("'{}' takes a number from {} to {}, not '{}'", what, min, max, text));
        }
        return *value;
    }

    template <class T>
    void Apply(std::span<const ScoreSetting<T>> known, Words settings, T& target) const {
        for (std::string_view word : settings) {
            const std::string_view name = word.substr(0, word.find('='));
            const auto setting = std::ranges::find(known, name, &ScoreSetting<T>::name);
            if (setting == known.end()) Fail(fmt::format("unknown setting '{}'", name));
            // Leaves `-6` of `gain=-6`. A word without `=` is all name and leaves nothing, which
            // min keeps within bounds.
            word.remove_prefix(std::min(name.size() + 1, word.size()));
            // Settings that are not named keep their defaults from Score.h; of one given twice the
            // later counts.
            target.*setting->field = Number(word, setting->min, setting->max, name);
        }
    }

    template <class T>
    T& Define(std::map<std::string_view, T>& names, std::string_view name) const {
        // Instruments and patterns have maps of their own, so one of each may share a name.
        if (names.contains(name)) Fail(fmt::format("'{}' is defined twice", name));
        return names[name];
    }

    template <class T>
    const T& Find(const std::map<std::string_view, T>& names, std::string_view name, const char* kind) const {
        const auto found = names.find(name);
        if (found == names.end()) Fail(fmt::format("unknown {} '{}'", kind, name));
        return found->second;
    }

    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view file_;
    int line_ = 0;
    Score score_;
    std::map<std::string_view, size_t> instruments_;
    std::map<std::string_view, Pattern> patterns_;
    // ReadStatement sets at most one of this and `pattern_`.
    bool inInstrument_ = false;   // indented lines are layers
    Pattern* pattern_ = nullptr;  // indented lines are its bars
};

}  // namespace

// A parser serves one text only: Parse moves the score out, and the names and line count would
// carry over.
Score Score::Parse(std::string_view text, std::string_view file) {
    return ScoreParser(file).Parse(text);
}

}  // namespace engine
