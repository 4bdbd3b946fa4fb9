/*
 * Drives the world in whole frames of fixed length: spans of seconds become frame counts, and the
 * input helpers queue an event and at once run the frame that delivers it.
 */
#include "support/FrameDriver.h"

#include <cmath>
#include <utility>

using namespace engine;
using enum InputEvent::Type;

void FrameDriver::RunFrames(int count) {
    // The exchange empties the queue, so with a count of 3 the first frame gets all the queued
    // events and the other two get none.
    for (int i = 0; i < count; ++i) World::Current().Frame(kFrame, std::exchange(events_, {}));
}

void FrameDriver::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool FrameDriver::RunUntil(const std::function<bool()>& done, double seconds) {
    for (long left = std::lround(seconds / kFrame); left > 0 && !done(); --left) RunFrames();
    return done();
}

void FrameDriver::SendNow(InputEvent event) {
    Send(std::move(event));
    RunFrames();
}

void FrameDriver::Press(Vec2 position, int pointer) {
    SendNow({PointerDown, position, pointer});
}

void FrameDriver::MoveTo(Vec2 position, int pointer) {
    SendNow({PointerMove, position, pointer});
}

void FrameDriver::Release(Vec2 position, int pointer) {
    SendNow({PointerUp, position, pointer});
}

void FrameDriver::HoldKey(Key key) {
    SendNow({.type = KeyDown, .key = key});
}

void FrameDriver::ReleaseKey(Key key) {
    SendNow({.type = KeyUp, .key = key});
}

void FrameDriver::ClickAt(Vec2 position) {
    Press(position);
    Release(position);
}
