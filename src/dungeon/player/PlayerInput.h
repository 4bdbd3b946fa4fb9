#pragma once

#include "engine/scene/Component.h"

class PlayerCharacterController;
class PlayerMove;

/// Hands the joystick and the avatar's move speed to the character controller, once a frame.
class PlayerInput : public engine::Component {
public:
    void HandleCharacterInput();

    void Describe(engine::Fields& fields) override;

    engine::Handle<PlayerCharacterController> Character;
    engine::Handle<PlayerMove> playerMove;

private:
    void Update() override { HandleCharacterInput(); }
};
