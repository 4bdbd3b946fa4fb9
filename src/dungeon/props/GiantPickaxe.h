#pragma once

#include <vector>

#include "dungeon/props/SwungProp.h"

namespace engine {
class BoxCollider;
}

/// Widens and strengthens the avatar's own mining for a while.
class GiantPickaxe : public SwungProp {
public:
    void InitValue(const PropData& propData);
    /// Notes the reach and strength to go back to when the last pickaxe in use ends.
    void SetRootNode(engine::SceneObject& node);

private:
    void BeginStrikes() override { Raise(); }

    void Raise();
    void Strike();
    void Finish();
    engine::BoxCollider& Reach() const;
    /// Takes this one and those that are gone off the list.
    void LeaveInUse();

    static inline std::vector<engine::Handle<GiantPickaxe>> inUse_;

    engine::Vec3 _startSize{0};
    engine::Vec3 _attackSize{0};
    int _startStrength = 0;
};
