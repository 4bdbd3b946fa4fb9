/*
 * Checks placeholder filling, a settings file and a folder lock, the last two on real files in a
 * temporary folder. A fresh Preferences is built on the same path for each read, so the value it
 * returns has to come from the file.
 */
#include <gmock/gmock.h>

#include "engine/core/FolderLock.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

using namespace engine;

TEST(Placeholders, AreFilledAndAFaultyTextIsShownAsItStands) {
    // One fault leaves the whole text unfilled: "{0} {2}" keeps even its valid {0}, because two
    // arguments are given and index 2 asks for a third.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}/{0} {{x}}", "b/a {x}"}, {"第{0}关", "第a关"}, {"{0} {2}", "{0} {2}"},
        {"{0} {", "{0} {"},           {"} {0}", "} {0}"},   {"{0", "{0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FillPlaceholders(text, {"a", "b"}), expected);
}

TEST(Preferences, OutlastTheProcessAndAFailedWrite) {
    LogCapture log;
    TempFolder folder;
    const std::string file = folder / "preferences.json";
    Preferences(file).SetFloat("volume", 0.3f);
    // Whichever step of the write fails, one error naming the file is logged and the earlier 0.3
    // can still be read.
    for (WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        SimulatedDiskFault fault(step);
        Preferences(file).SetFloat("volume", 1);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(file)));
        EXPECT_EQ(Preferences(file).GetFloat("volume"), 0.3f);
    }
    // JSON that is cut off counts as holding no value, so the caller's default is returned.
    WriteFile(file, "{\"volume\": ");
    EXPECT_EQ(Preferences(file).GetFloat("volume", 0.5f), 0.5f);
}

TEST(FolderLock, AdmitsOneHolderAtATime) {
    TempFolder folder;
    {
        const FolderLock first(folder / "data");
        EXPECT_THROW(FolderLock(folder / "data"), std::runtime_error);
    }
    // The first holder has gone out of scope, which frees the folder.
    EXPECT_NO_THROW(FolderLock(folder / "data"));
}
