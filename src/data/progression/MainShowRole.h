#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

/// Lets the main scene's miner idle.
class MainShowRole : public engine::Component {
public:
    static constexpr const char* Anim_IDLE = "IDLE";

    engine::Handle<engine::ClipPlayer> Animator;

    void PlayIdleAnim() { PalyAnim(Anim_IDLE); }
    /// Plays the state of that name.
    void PalyAnim(const std::string& anim);

    void Describe(engine::Fields& fields) override;

private:
    void Start() override { PlayIdleAnim(); }
};
