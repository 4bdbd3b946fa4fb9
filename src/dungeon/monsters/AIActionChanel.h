#pragma once

#include "app/framework/SingleTon.h"
#include "engine/content/Asset.h"
#include "engine/scene/Timer.h"

class AIData;
struct Ore;
namespace engine {
class Clip;
class ClipPlayer;
class NavAgent;
}  // namespace engine

/// What a monster does in each of its states.
class AIActionChanel : public SingleTon<AIActionChanel> {
public:
    using ClipRef = engine::Ref<engine::Clip>;

    void RouseStateAction(const ClipRef& clip, engine::ClipPlayer& anim, engine::Owner owner = {},
                          engine::Action onEnd = {}) const;
    /// Heads for where the avatar is now.
    void ChaseStateAction(bool isWalk, const ClipRef& clip, engine::ClipPlayer& anim,
                          engine::NavAgent& agent) const;
    /// Heads for the ore, if there is one.
    void MiningStateAction(const ClipRef& clip, engine::ClipPlayer& anim, engine::NavAgent& agent,
                           const Ore& ore) const;
    /// Scatters the monster's energy balls, and splits the one kind that splits.
    void DeadStateAction(AIData& data, const ClipRef& clip) const;
};
