/*
 * Reads the joystick each frame and passes it on as character input.
 */
#include "dungeon/player/PlayerInput.h"

#include "dungeon/player/PlayerCharacterController.h"
#include "dungeon/player/PlayerMove.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Joystick.h"

ENGINE_COMPONENT(PlayerInput);

void PlayerInput::Describe(engine::Fields& fields) {
    fields.Require("Character", Character);
    fields.Require("playerMove", playerMove);
}

void PlayerInput::HandleCharacterInput() {
    // The axes start at zero and are still sent without a stick or after death. That brings the
    // character to a halt, where skipping the call would leave the last input in force.
    PlayerCharacterInputs inputs;
    // The keys still move the stick behind the lose panel.
    if (const auto joystick = playerMove->joystick; joystick && !playerMove->isDead) {
        inputs.MoveAxisForward = joystick->Vertical();
        inputs.MoveAxisRight = joystick->Horizontal();
        Character->MaxStableMoveSpeed = playerMove->playerProperty->MoveSpeed;
    }
    Character->SetInputs(inputs);
}
