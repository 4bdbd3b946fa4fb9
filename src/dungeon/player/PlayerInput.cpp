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
    PlayerCharacterInputs inputs;
    if (const auto joystick = playerMove->joystick) {
        inputs.MoveAxisForward = joystick->Vertical();
        inputs.MoveAxisRight = joystick->Horizontal();
        Character->MaxStableMoveSpeed = playerMove->playerProperty->MoveSpeed;
    }
    Character->SetInputs(inputs);
}
