#pragma once

#include "engine/scene/Timer.h"

/// How a stand-in answers: a few frames later as a real service would, also while the game is paused.
inline void ReplyLater(engine::Owner owner, engine::Action reply) {
    constexpr float kReplyTime = 0.05f;  // seconds
    engine::Timer::After(owner, kReplyTime, std::move(reply), engine::Clock::Real);
}
