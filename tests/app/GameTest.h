#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "app/Application.h"
#include "pack/Overrides.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

/// A test on the real game and its real package, with a data folder of its own.
class GameTest : public testing::Test, public FrameDriver {
protected:
    GameTest();

    /// Starts the game and runs its first frame, in which it boots.
    void Launch();
    /// Ends the game as closing its window does.
    void Quit() { application_.reset(); }
    void Restart();

    /// The object at a path such as "ShopPanel/Panel/List", which begins with an open panel's layout.
    /// Throws when there is none.
    static engine::SceneObject& UiObject(const std::string& path);
    /// Whether a click on the middle of that object would reach its control.
    static bool IsReachable(const engine::SceneObject& control);
    /// Clicks the middle of a control as a player would. Fails when the click would hit something else.
    void Click(const engine::SceneObject& control);
    void Click(const std::string& path) { Click(UiObject(path)); }

    /// The save file's text.
    std::string ReadSave() const;
    /// For the next launch to find.
    void WriteSave(const std::string& text) const;

    /// Replaces or adds a source such as "tables/Role.json" for the next launch, as a patch would.
    void Override(const std::string& file, const std::string& text);

    LogCapture log;
    TempFolder dataFolder;

    // What the next launch starts with.
    engine::Platform platform;
    std::string settings = "{}";  // as in a settings file
    int dayOfMonth = 15;

private:
    SourceChanges overrides_;
    std::unique_ptr<Application> application_;
};
