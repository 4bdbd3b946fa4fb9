#pragma once

#include "dungeon/props/PropEffect.h"

namespace engine {
class ClipPlayer;
}

/// A giant tool that swings about the avatar a number of times, in real time, and then goes.
class SwungProp : public engine::Component {
protected:
    /// Once the prop has its values.
    virtual void BeginStrikes() = 0;
    /// Plays the swing again if it has run out.
    void Swing();

    PropData _propData;
    engine::Handle<engine::SceneObject> _rootNode;  // the avatar
    int _attackTimes = 0;                           // strikes left

private:
    void Start() override;
    void LateUpdate() override;

    engine::Handle<engine::ClipPlayer> _animator;
};
