#include "dungeon/run/Bullet.h"

using namespace engine;

namespace {

constexpr float kLifetime = 3;    // seconds
constexpr float kPace = 2;        // times `endPos` a second
constexpr float kStill = 1e-10f;  // a squared length

}  // namespace

void Bullet::Start() {
    Object().DestroyAfter(kLifetime);
}

void Bullet::Update() {
    if (LengthSquared(endPos) < kStill) return;
    Object().SetPosition(Object().Position() + Object().Rotation() * endPos * (kPace * Time::Delta()));
}
