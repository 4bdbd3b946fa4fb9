#include "dungeon/props/SwungProp.h"

#include "engine/animation/ClipPlayer.h"

using namespace engine;

namespace {

constexpr const char* kSwingState = "Take 001";
constexpr float kNearlyDone = 0.99f;

}  // namespace

void SwungProp::Start() {
    _animator = Object().GetInChildren<ClipPlayer>();
    BeginStrikes();
}

void SwungProp::Swing() {
    if (_animator->IsInState(kSwingState) && _animator->NormalizedTime() > kNearlyDone) {
        _animator->PlayState(kSwingState);
    }
}

// Its reach goes with the avatar, so its look does too.
void SwungProp::LateUpdate() {
    if (_rootNode) Object().SetPosition(_rootNode->DrawnPosition());
}
