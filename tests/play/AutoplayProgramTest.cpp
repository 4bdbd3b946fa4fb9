/*
 * Runs the built autoplay program as a child process and judges it by its exit code, its two
 * output streams and the files it leaves in the data folder. Each test makes its own Autoplay, may
 * put files into its folder first, and then calls Run, which fills the output and errors that the
 * assertions read.
 */
#include <gmock/gmock.h>

#include "pack/Overrides.h"
#include "support/Paths.h"
#include "support/Process.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// One life of the program, on a fresh save unless the data folder has been prepared.
struct Autoplay {
    // Puts the program's path and the fixed options before the test's own. A second call on the
    // same object keeps the data folder but overwrites output and errors, so check them before
    // running again.
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {BuiltPath("autoplay"), "--data-dir", data.Get(), "--seed", "3"});
        Process process(arguments);
        const int exitCode = process.Wait();
        output = process.Output();
        errors = process.Errors();
        return exitCode;
    }

    TempFolder data;
    std::string output, errors;
};

TEST(AutoplayProgramTest, TheSameSeedGivesTheSameLinesAndSaveWithShotsAsWithout) {
    const TempFolder shots;
    Autoplay plain, drawn;
    ASSERT_EQ(plain.Run({"--runs", "1"}), 0) << plain.errors;
    // The folder "new" does not exist yet, so the program has to create it.
    ASSERT_EQ(drawn.Run({"--runs", "1", "--shots", shots / "new"}), 0) << drawn.errors;

    // The pattern must match the whole output, so a second line or a stray print fails here.
    EXPECT_THAT(plain.output,
                testing::MatchesRegex(R"(\{"layer":1,"level":1011,"result":"win","clock":[0-9]+,)"
                                      R"("gold":[0-9]+,"diamonds":[0-9]+,"flowers":[0-9]+\})"
                                      "\n"));
    EXPECT_EQ(drawn.output, plain.output);
    EXPECT_EQ(ReadFile(drawn.data / "LocalSetting"), ReadFile(plain.data / "LocalSetting"));
    for (const std::string name : {"login", "main-menu", "pause", "layer-1-level-1011", "wave", "rock-strike",
                                   "upgrade-choice", "win", "skin-shop", "memorial", "ranking"}) {
        EXPECT_TRUE(exists(shots / "new" / (name + ".png"))) << name;
    }
}

TEST(AutoplayProgramTest, WithNoRunsItPrintsNothingAndBadOptionsAreRefused) {
    Autoplay autoplay;
    EXPECT_EQ(autoplay.Run({"--runs", "0"}), 0) << autoplay.errors;
    EXPECT_EQ(autoplay.output, "");
    // A refused option gives 2, while a run that went wrong gives 1, as the next two tests expect.
    EXPECT_EQ(autoplay.Run({"--runs", "-1"}), 2);
    EXPECT_EQ(autoplay.Run({"--policy", "cheat"}), 2);
}

TEST(AutoplayProgramTest, ItFailsAtTheUpdatersErrorDialog) {
    Autoplay autoplay;
    WriteFile(autoplay.data / "settings.json", R"({"PatchServer": "http://127.0.0.1:1"})");
    EXPECT_EQ(autoplay.Run({"--settings", autoplay.data / "settings.json"}), 1);
    EXPECT_THAT(autoplay.errors, HasSubstr("[error] The update failed"));
    EXPECT_EQ(autoplay.output, "");
}

TEST(AutoplayProgramTest, ItFailsWhenAnAssetIsMissingThoughTheRunEnds) {
    Autoplay autoplay;
    std::string items = ReadFile(SourcePath("content/tables/itemconfig.json"));
    const std::string icon = "Icon_Marigold";
    // Only the first occurrence is replaced. If the table no longer names this icon, find returns
    // npos and replace throws.
    items.replace(items.find(icon), icon.size(), "Icon_Nothing");
    WriteOverrides({{"tables/itemconfig.json", items}}, SourcePath("content"), BuiltPath("base.apk"),
                   autoplay.data.Get());
    // The result line is still printed, so a caller learns of the missing asset from the exit
    // code.
    EXPECT_EQ(autoplay.Run({"--policy", "idle"}), 1);
    EXPECT_THAT(autoplay.output, HasSubstr(R"("result":"lose")"));
}

}  // namespace
