/*
 * Sends random input at random moments of real time. Act is called for every frame but mostly
 * returns at once; when a move is due, it naps, fumbles with raw events, steers or taps buttons.
 * All choices draw on one seeded generator, so adding or reordering a draw changes everything that
 * a given seed does afterwards.
 */
#include "autoplay/Monkey.h"

#include "autoplay/Hands.h"
#include "autoplay/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"

using namespace engine;
using enum InputEvent::Type;

namespace {

constexpr float kLongestRest = 0.5f;  // seconds between moves
constexpr float kNap = 8;             // seconds: long enough for a video to reach its end
constexpr float kNapChance = 0.01f;
constexpr float kVideoNapChance = 0.5f;
constexpr float kFumbleChance = 0.3f;
// With the HUD's buttons as likely as a menu's, every run would be left within seconds.
constexpr float kHudButtonChance = 0.06f;
constexpr float kSecondTapChance = 0.15f;
constexpr float kWheelNotches = 5;
// Fingers 2 and 3, apart from finger 0 on the stick and finger 1 for taps in Hands.
constexpr int kFirstSpareFinger = 2, kFingers = 4;
const Vec2 kOffScreen{-1, -1};

}  // namespace

void Monkey::Act() {
    const double now = Time::Now(Clock::Real);
    if (now < nextMove_) return;
    if (Chance(FindWidget("StandInVideoPanel") ? kVideoNapChance : kNapChance)) {
        nextMove_ = now + kNap;
        return;
    }
    nextMove_ = now + random_.Range(0.0f, kLongestRest);

    const bool atTheStick = IsReachable(FindWidget("BattleMainPanel/Joystick"));
    if (Chance(kFumbleChance)) {
        Fumble();
    } else if (atTheStick && !Chance(kHudButtonChance)) {
        SteerAnywhere();
    } else {
        TapAnyButton();
        // Two buttons in one frame find what a single finger never does.
        if (Chance(kSecondTapChance)) TapAnyButton();
    }
}

void Monkey::LetGo() {
    // Lifts both fingers whether they are down or not, and off the screen, where there is no
    // button to hit.
    for (int finger = kFirstSpareFinger; finger < kFingers; ++finger)
        hands_.Send({PointerUp, kOffScreen, finger});
}

Vec2 Monkey::AnyPlace() {
    return Vec2{random_.Value(), random_.Value()} * World::Current().screenSize;
}

// No frame runs between two calls in one move, so the second picks from the same buttons and may
// hit the same one.
void Monkey::TapAnyButton() {
    const std::vector<Pressable*> buttons = Reachable<Pressable>();
    if (!buttons.empty()) hands_.Tap(buttons[random_.Range(0, static_cast<int>(buttons.size()))]->Object());
}

void Monkey::SteerAnywhere() {
    // Letting go first makes each move a fresh press of the stick and not a drag of the old one.
    hands_.Steer(Vec2(0));
    hands_.Steer({random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)});
}

void Monkey::Fumble() {
    if (Chance(kFumbleChance)) return hands_.Tap(AnyPlace());
    constexpr InputEvent::Type kTypes[] = {PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp};
    // Fills in all fields whatever the type, so a key event carries a place and a wheel value too.
    hands_.Send({.type = kTypes[random_.Range(0, static_cast<int>(std::size(kTypes)))],
                 .position = AnyPlace(),
                 .pointer = random_.Range(kFirstSpareFinger, kFingers),
                 .wheel = random_.Range(-kWheelNotches, kWheelNotches),
                 .key = static_cast<Key>(random_.Range(0, static_cast<int>(Key::Count)))});
}
