/*
 * Runs the game's frames and hands it input. Events gather in a queue and go out with the next
 * frame, so a tap or a move of the stick does nothing until RunFrame; the waits and clicks are
 * built on that. The stick and the taps use different fingers, so a tap does not interrupt the
 * steering.
 */
#include "autoplay/Hands.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "autoplay/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "ui/panels/BattleMainPanel.h"

using namespace engine;
using enum InputEvent::Type;

namespace {

constexpr double kPatience = 60;  // seconds
constexpr int kStickFinger = 0;
constexpr int kTapFinger = 1;
const Vec2 kStickPlace{0.4f, 0.25f};  // in fractions of the screen

}  // namespace

void Hands::RunFrame(double seconds) {
    World& world = World::Current();
    // The exchange empties the queue, so no event is delivered twice.
    world.Frame(seconds, std::exchange(events_, {}));
    if (world.ExitCode()) throw std::runtime_error("The game has quit");
    frameEnded.Send();
}

void Hands::Wait(double seconds) {
    // Rounds to whole frames: 0.8 s are 40 frames of 0.02 s.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) RunFrame();
}

void Hands::Await(std::string_view what, const std::function<bool()>& isThere) {
    // Tests before the first frame, so what is already there costs no time.
    for (double waited = 0; !isThere(); waited += kFrame) {
        if (waited > kPatience) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        RunFrame();
    }
}

void Hands::AwaitControl(const std::string& path) {
    Await(path, [&] { return IsReachable(FindWidget(path)); });
}

void Hands::Tap(Vec2 position) {
    Send({PointerDown, position, kTapFinger});
    Send({PointerUp, position, kTapFinger});
}

void Hands::Tap(const SceneObject& control) {
    Tap(ScreenArea(control).Centre());
}

void Hands::Steer(Vec2 direction) {
    const Vec2 origin = kStickPlace * World::Current().screenSize;
    const BattleMainPanel* hud = PanelManager::Get<BattleMainPanel>();
    if (!hud || direction == Vec2(0)) {
        // The exchange makes repeated calls send a single lift.
        if (std::exchange(heldStick_, nullptr)) Send({PointerUp, origin, kStickFinger});
        return;
    }
    const Joystick& stick = *hud->VariableJoystick;
    if (!heldStick_) {
        // Presses only where the stick itself would take the finger, not something that covers it.
        if (UiSystem::Current().ControlAt(origin) != &stick) return;
        Send({PointerDown, origin, kStickFinger});
        heldStick_ = stick.Object();
    }
    Send({PointerMove, origin + direction * stick.radius * Canvas::ScreenScale(), kStickFinger});
}

void Hands::Click(const std::string& path) {
    AwaitControl(path);
    Look();
    ClickAtOnce(path);
}

void Hands::ClickAtOnce(const std::string& path) {
    AwaitControl(path);
    Tap(*FindWidget(path));
    RunFrame();
}
