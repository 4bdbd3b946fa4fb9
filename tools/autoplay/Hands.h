#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Signal.h"

namespace engine {
class SceneObject;
}

/// The test player's only hold on the game: it runs the frames on a virtual clock and sends them input.
/// Whatever runs frames throws once the game has asked to quit.
class Hands {
public:
    static constexpr double kFrame = 0.02;  // seconds

    void RunFrame(double seconds = kFrame);
    void Wait(double seconds);
    /// Throws an error that names `what` when it is not there after a generous time.
    void Await(std::string_view what, const std::function<bool()>& isThere);

    // These queue events for the next frame.
    void Send(engine::InputEvent event) { events_.push_back(std::move(event)); }
    void Tap(engine::Vec2 position);
    void Tap(const engine::SceneObject& control);
    /// Holds the HUD's stick that way, with a finger of its own. Zero lets go.
    void Steer(engine::Vec2 direction);

    /// Waits for the control at that path (see FindWidget), takes a look at its screen and clicks it.
    void Click(const std::string& path);
    /// The same without the look.
    void ClickAtOnce(const std::string& path);
    /// Leaves a screen that has just opened the time to be seen.
    void Look() { Wait(kLookTime); }

    engine::Signal<> frameEnded;

private:
    static constexpr double kLookTime = 0.8;  // seconds

    void AwaitControl(const std::string& path);

    std::vector<engine::InputEvent> events_;
    engine::Handle<engine::SceneObject> heldStick_;
};
