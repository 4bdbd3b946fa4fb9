/*
 * Follows a score from text to sound: parsing into timed notes, error messages with line numbers,
 * and synthesis into samples. Render joins parser and synthesiser, while Strength and Peak reduce
 * the samples to one number each for comparison. The last test sends the project's own audio files
 * through the same path.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/Synthesiser.h"
#include "engine/content/ContentError.h"
#include "support/Paths.h"

using namespace engine;
using testing::HasSubstr;

namespace {

Pcm Render(const std::string& text) {
    return Synthesise(Score::Parse(text, "Test.score"));
}

/// How much of one frequency a mono sound holds.
double Strength(const Pcm& pcm, double hz) {
    std::complex<double> sum, phase = 1;
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hz / kSampleRate);
    // Multiplies the sound by a phase turning at hz and sums up, so that only a matching frequency
    // accumulates. The result grows with length and volume and is good only for comparing sounds
    // alike in both. Interleaved channels would be taken for successive samples.
    for (double sample : pcm.samples) sum += sample * (phase *= turn);
    return std::abs(sum);
}

int Peak(const Pcm& pcm) {
    int peak = 0;
    for (int sample : pcm.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Score, LaysPatternsOutAsNotes) {
    // The play line rests for two bars, then plays the two-bar pattern twice, an octave down: C4
    // is 60 - 12 = 48. Steps share their bar evenly, so the first bar has quarters and the second
    // halves. Bb3 starts at 2.75 and is held across the bar line by "-", for 0.25 + 0.5 = 0.75.
    // "!" and "?" set the velocities 1.35 and 0.55.
    const Score score = Score::Parse(R"(
instrument keys  # a comment
  sine
pattern a
  C4+F#4! - . Bb3 | - x?
play keys .*2 a-12*2)",
                                     "Test.score");
    std::vector<std::string> notes;
    for (const Score::Note& note : score.notes) {
        notes.push_back(
            fmt::format("{} at {} for {} x{}", note.pitch, note.start, note.length, note.velocity));
    }
    ASSERT_EQ(notes.size(), 8u);
    // Four notes come from each pass; the fifth is enough to show that the second pass starts at
    // bar 4.
    notes.resize(5);
    EXPECT_THAT(notes, testing::ElementsAre("48 at 2 for 0.5 x1.35", "54 at 2 for 0.5 x1.35",
                                            "46 at 2.75 for 0.75 x1", "57 at 3.5 for 0.5 x0.55",
                                            "48 at 4 for 0.5 x1.35"));
}

TEST(Score, ErrorsNameTheFileAndTheLine) {
    const std::string start = "score loop=2\ninstrument i\n sine\npattern p\n C4\n";
    const std::pair<const char*, const char*> cases[] = {
        {"tune t", "6: unknown statement 'tune'"},
        {"play", "6: 'play' needs a name"},
        {"score tempo=90", "6: 'score' must come first"},
        {" C4 H4", "6: 'H4' is not a note"},
        {" C44", "6: 'C44' is not a note"},
        {"pattern p", "6: 'p' is defined twice"},
        {"instrument j\n kazoo", "7: unknown wave 'kazoo'"},
        {"instrument j\n saw shine=1", "7: unknown setting 'shine'"},
        {"instrument j pan=nan", "6: 'pan' takes a number from -1 to 1"},
        {"instrument j pan", "6: 'pan' takes a number"},
        {"play j p", "6: unknown instrument 'j'"},
        {"play i q", "6: unknown pattern 'q'"},
        {"play i p*3", "6: the line runs past bar 2"},
        {"play i p\n C4", "7: an indented line"},
        {"play i .", "6: the score plays no note"},
    };
    for (const auto& [rest, problem] : cases) {
        EXPECT_THAT(
            [&] { Score::Parse(start + rest, "Test.score"); },
            testing::ThrowsMessage<ContentError>(HasSubstr(std::string("Test.score, line ") + problem)));
    }
}

TEST(Synthesiser, EveryPitchedWaveIsInTune) {
    for (const char* wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        // The long decay keeps the note sounding, as a short one would spread over neighbouring
        // frequencies and blur the 3 Hz difference.
        const Pcm pcm = Render(fmt::format("instrument i\n {} decay=3\npattern p\n A5\nplay i p", wave));
        // 3 Hz is a seventeenth of a semitone here.
        EXPECT_GT(Strength(pcm, 880), 2 * std::max(Strength(pcm, 877), Strength(pcm, 883))) << wave;
    }
}

TEST(Synthesiser, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    const std::string band = "score loop=1\ninstrument i reverb=0.5 echo=0.5\n pluck release=2\n noise\n";
    Pcm early = Render(band + "pattern p\n C4 . . .\nplay i p");
    const Pcm late = Render(band + "pattern p\n . . . C4\nplay i p");
    ASSERT_EQ(late.Frames(), FramesIn(1));
    // A left rotation by a quarter moves the early note from 0 to 0.75, where the late one starts.
    // The two match only if the late note's tail, cut off by the loop's end, is added to its
    // beginning.
    std::ranges::rotate(early.samples, early.samples.begin() + FramesIn(0.25));
    // Guards against two silent sounds passing as equal.
    EXPECT_GT(Peak(late), 3000);
    for (size_t i = 0; i < late.samples.size(); ++i) ASSERT_NEAR(late.samples[i], early.samples[i], 2) << i;
}

TEST(Synthesiser, LevelsAScoreToItsLoudnessButNeverIntoClipping) {
    const std::string tone = "\ninstrument i gain=-40\n sine sustain=1\npattern p\n A6\nplay i p";
    // -20 dB is 0.1 of full scale as an average level, and a sine peaks √2 above that, at about
    // 4634. The instrument's gain of -40 must not matter.
    EXPECT_NEAR(Peak(Render("score loudness=-20" + tone)), 0.1 * std::sqrt(2) * INT16_MAX, 150);
    // 0 dB would need a peak of 1.41 times full scale, so the level stops at 0.6 instead.
    EXPECT_NEAR(Peak(Render("score loudness=0" + tone)), 0.6 * INT16_MAX, 2);
}

TEST(Synthesiser, TheShippedScoresBeginAndEndWithoutAClick) {
    int count = 0;
    for (const Path& file : std::filesystem::recursive_directory_iterator(SourcePath("content/audio"))) {
        if (is_directory(file)) continue;
        SCOPED_TRACE(file);
        const Pcm pcm = Render(ReadFile(file));
        // Index of the first channel in the last frame, so that it is compared with the same
        // channel at the start.
        const size_t lastFrame = pcm.samples.size() - pcm.channels;
        EXPECT_GT(Peak(pcm), 4000);
        // A sound runs from silence to silence, and a loop's end leads into its start.
        EXPECT_NEAR(pcm.samples[0], pcm.samples[lastFrame], Peak(pcm) / 20);
        ++count;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(count, 0);
}

}  // namespace
