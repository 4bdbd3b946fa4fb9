#pragma once

#include "dungeon/props/SwungProp.h"

/// Slashes the monsters around the avatar, and heals the avatar for each one that it hits.
class Sickle : public SwungProp {
public:
    void InitValue(const PropData& propData);
    void SetRootNode(engine::SceneObject& node) { _rootNode = node; }

private:
    void BeginStrikes() override;

    void Strike();
    void HealAvatar() const;

    int _attackRange = 0;
    int _recoveryLifeValue = 0;
    int _harmValue = 0;
    float _time = 1.15f;  // seconds between strikes
};
