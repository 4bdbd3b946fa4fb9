/*
 * Parses the command line, builds the deployment and the platform from it, opens the window and
 * runs the game's world in it. The main loop's result is the exit code; a std::exception thrown on
 * the way is logged and ends in EXIT_FAILURE.
 */
#include <cstdlib>

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/host/MainLoop.h"
#include "engine/render/GlWindow.h"

using namespace engine;

int main(int argc, char** argv) {
    LaunchOptions options;
    // Parse returns a code only when the program is to end here.
    if (const auto exitCode = options.Parse(argc, argv, "Tolvanex: dig, fight and gather flowers"))
        return *exitCode;
    try {
        // Whatever can be refused comes before the application, which is the first to write a file.
        Deployment deployment = options.MakeDeployment();
        Platform platform = options.MakePlatform();
        GlWindow window({.title = "Tolvanex"});
        Application application(std::move(platform), std::move(deployment));
        World::Get<Audio>().SetDevice(OpenAudioDevice());
        return RunInWindow(application.GetWorld(), window);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
