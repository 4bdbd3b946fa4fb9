/*
 * Starts the real game on a virtual display with a data home of its own and checks its start, its
 * end and its error messages from outside. Command builds the command line, Process runs it, and
 * ExpectOneErrorLine judges a launch that must fail. Since the home folder lasts for a whole test,
 * games started in the same test meet each other's files.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/content/Package.h"
#include "pack/Overrides.h"
#include "support/VirtualDisplay.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// Starts the real program on a display of its own.
class ProgramTest : public testing::Test {
protected:
    // The variable stands before the program's path, so it becomes part of the game's environment.
    // The default only fills that place when a test has nothing to set.
    std::vector<std::string> Command(const std::vector<std::string>& options,
                                     const std::string& variable = "X=") const {
        auto command =
            display.Command({"XDG_DATA_HOME=" + home.Get().string(), variable, BuiltPath("tolvanex")});
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // Waits for the end first, so that the error text is complete. The pattern covers the whole
    // text and allows a single line break at its end, so a second message fails.
    static void ExpectOneErrorLine(Process& game, const std::string& text) {
        EXPECT_NE(game.Wait(), 0);
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("\\[error\\] [^\n]*\n"));
        EXPECT_THAT(game.Errors(), HasSubstr(text));
    }

    VirtualDisplay display;
    TempFolder home;
};

TEST_F(ProgramTest, OpensItsWindowKeepsASecondCopyOutAndQuitsInOrderOnASignal) {
    for (int signal : {SIGINT, SIGTERM}) {
        Process game(Command({}));
        // The signal must not come before the game has reached its login, or the test would cover
        // an interrupted start instead.
        ASSERT_TRUE(game.AwaitText(&Process::Errors, "[info] ProcedureLaunch ----> ProcedureLogin"))
            << game.Errors();
        // The search succeeds only if a window matches, and the anchors demand the exact title.
        EXPECT_EQ(Process(display.Command({"xdotool", "search", "--name", "^Tolvanex$"})).Wait(), 0);

        // It uses the same home as the first game, which is still running.
        Process second(Command({}));
        ExpectOneErrorLine(second, "another copy of the game");

        // With the old save removed, the file found after the exit must have been written since.
        remove(home / "tolvanex/LocalSetting");
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_TRUE(exists(home / "tolvanex/LocalSetting")) << "quitting writes the save";
        EXPECT_THAT(ReadFile(home / "tolvanex/tolvanex.log"), HasSubstr("[info] ProcedureLogin OnEnter"));
    }
}

TEST_F(ProgramTest, RefusesABadLaunchWithOneLineAndChangesNoFile) {
    const TempFolder files;
    // The colon is missing on the second line of the file, which is the line the message has to
    // name.
    WriteFile(files / "syntax.json", "{\n\"AdsType\" 1}");
    WriteFile(files / "member.json", R"({"AdsType": "Loud"})");
    Package::Write(files / "hollow.apk", {{"readme.txt", "nothing"}});
    // The data folder case fails because its parent is a regular file. The hollow package can be
    // opened but lacks the resources, unlike the two before it. The last two cases pass no options
    // and spoil the environment instead.
    const struct {
        std::vector<std::string> options;
        std::string message, variable = "X=";
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"--language", "Latin"}, "Latin"},
        {{"--settings", files / "none.json"}, "none.json"},
        {{"--settings", files / "syntax.json"}, "syntax.json: parse error at line 2"},
        {{"--settings", files / "member.json"}, "member.json: AdsType: expected one of None, TapAd, CSJ"},
        {{"--data-dir", files / "member.json/data"}, "cannot write to the data folder"},
        {{"--package", files / "none.apk"}, "cannot open the package"},
        {{"--package", files / "member.json"}, "cannot open the package"},
        {{"--package", files / "hollow.apk"}, "it has no built-in resources"},
        {{}, "display", "DISPLAY="},
        {{}, "OpenGL ES 3", "MESA_GLES_VERSION_OVERRIDE=2.0"},
    };
    for (const auto& [options, message, variable] : cases) {
        SCOPED_TRACE(message);
        Process game(Command(options, variable));
        ExpectOneErrorLine(game, message);
        // The home is shared by all cases, so a file left by one refusal would also fail those
        // after it.
        EXPECT_TRUE(is_empty(home.Get()));
    }
}

TEST_F(ProgramTest, ABrokenTableEndsItWithThePlaceAndAFailure) {
    // The second row lacks "Value", and the message must name the table, the row counted from 1
    // and the column.
    WriteOverrides({{"tables/roleconfig.json", R"([{"RoleId": 1, "Value": 5}, {"RoleId": 2}])"}},
                   SourcePath("content"), BuiltPath("base.apk"), home / "tolvanex");
    Process game(Command({}));
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_THAT(game.Errors(), HasSubstr(R"([error] The game cannot start: roleconfig: row 2: "Value")"));
    // The game has to stop before it enters its first procedure.
    EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("Procedure")));
}

}  // namespace
