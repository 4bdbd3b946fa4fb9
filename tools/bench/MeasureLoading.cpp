/*
 * Times the launch up to the login screen and the load of the last dungeon layer, each time in a
 * new process. TimeLaunch starts this program with kLoadOnceOption, and LoadOnce in the child
 * prints two lines: a clock reading, then a duration. MeasureLoading reports the medians of five
 * launches as aims, which cannot fail the report, and adds one launch without the shader cache as
 * a note.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "app/GameManager.h"
#include "app/framework/SysDefine.h"
#include "app/procedures/Procedures.h"
#include "bench/BenchGame.h"
#include "bench/ChildProgram.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/LoginPanel.h"
#include "ui/panels/MainUIPanel.h"

using namespace engine;

namespace {

constexpr double kLoginAim = 500, kDungeonAim = 150;  // milliseconds
constexpr int kRepeats = 5;

/// Runs and draws frames up to the first that shows the panel.
template <class Shown>
void DrawUntil(BenchGame& game, Renderer& renderer) {
    game.RunFrame();
    // The panel is asked for after the draw has finished, so the wait includes the drawing of the
    // frame that shows it.
    game.RunUntil([&] {
        renderer.Draw();
        renderer.Finish();
        return PanelManager::Get<Shown>();
    });
}

/// In milliseconds.
struct Waits {
    double login, dungeon;
};

Waits TimeLaunch() {
    // The child's reading is set against this one, so WallClock must count from the same origin in
    // both processes.
    const double launched = WallClock();
    ChildProgram game("bench", {kLoadOnceOption});
    // Braces evaluate from left to right, which matches the first line to the login and the second
    // to the dungeon.
    return {std::stod(game.ReadLine()) - launched, std::stod(game.ReadLine())};
}

/// As in the very first launch on a computer.
Waits TimeLaunchWithoutShaderCache() {
    constexpr const char* kSwitch = "MESA_SHADER_CACHE_DISABLE";
    // The child inherits the environment, so the switch must be set before the launch and taken
    // away after it.
    setenv(kSwitch, "true", /*overwrite=*/1);
    const Waits waits = TimeLaunch();
    unsetenv(kSwitch);
    return waits;
}

void ReportWait(Report& report, std::string_view figure, const Samples& waits, double aim,
                std::string_view basis) {
    report.Aim(figure, Median(waits), aim, Report::kMilliseconds,
               fmt::format("{}; at worst {:.0f} ms", basis, std::ranges::max(waits)));
}

}  // namespace

void LoadOnce() {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);  // mixes as usual, and plays nothing
    const GlWindow window({.hidden = true});
    BenchGame game;
    World::Get<Audio>().SetDevice(OpenAudioDevice());
    Renderer renderer(window);
    DrawUntil<LoginPanel>(game, renderer);
    const double loginShown = WallClock();

    GameManager::Procedure->ChangeProcedure<ProcedureMain>();
    DrawUntil<MainUIPanel>(game, renderer);
    DungenoManager::Instance().DungenoInfo->SetLevel(SysDefine::NUM_MAX_DUNGENO_LEVEL - 1);
    // The timing includes the change of procedure itself. The level is set beforehand, as the
    // battle is to start on the last layer.
    const double dungeonWait = Elapsed(WallClock, [&] {
        GameManager::Procedure->ChangeProcedure<ProcedureBattle>();
        DrawUntil<BattleMainPanel>(game, renderer);
    });
    game.RequireSound();
    // Both figures were taken earlier, so printing them late costs no accuracy. Other output ahead
    // of them would be read as the login time.
    fmt::print("{}\n{}\n", loginShown, dungeonWait);
}

void MeasureLoading(Report& report) {
    Samples logins, dungeons;
    for (int i = 0; i < kRepeats; ++i) {
        const Waits waits = TimeLaunch();
        logins.push_back(waits.login);
        dungeons.push_back(waits.dungeon);
    }
    ReportWait(report, "launch to the login screen", logins, kLoginAim,
               "from the process's start until drawn");
    ReportWait(report, "dungeon load", dungeons, kDungeonAim, "from the menu to the last layer, until drawn");
    const Waits first = TimeLaunchWithoutShaderCache();
    report.Note(
        fmt::format("Before the driver has cached its shaders, the launch takes {:.0f} ms and the "
                    "dungeon {:.0f} ms.",
                    first.login, first.dungeon));
}
