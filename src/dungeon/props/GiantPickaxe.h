#pragma once

#include <memory>
#include <vector>

#include "dungeon/props/SwungProp.h"

namespace engine {
class BoxCollider;
}
struct PlayerProperty;

/// Widens and strengthens the avatar's own mining for a while.
class GiantPickaxe : public SwungProp {
public:
    void InitValue(const PropData& propData);
    /// Notes the reach and strength to go back to when the last pickaxe in use ends.
    void SetRootNode(engine::SceneObject& node);

private:
    void BeginStrikes() override { Raise(); }
    void OnDestroy() override;

    void Raise();
    void Strike();
    void Finish();
    /// Leaves the use, and gives the avatar back its reach and strength if no other pickaxe is in use.
    void Release();
    engine::BoxCollider& Reach() const;
    /// Takes this one and those that are gone off the list.
    void LeaveInUse();

    static inline std::vector<engine::Handle<GiantPickaxe>> inUse_;

    std::shared_ptr<PlayerProperty> stats_;  // the avatar's, which outlive it
    engine::Vec3 _startSize{0};
    engine::Vec3 _attackSize{0};
    int _startStrength = 0;
};
