/*
 * Passes a state name on to the clip player that is bound under the field name Animator.
 */
#include "data/progression/MainShowRole.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(MainShowRole);

void MainShowRole::Describe(Fields& fields) {
    fields.Require("Animator", Animator);
}

void MainShowRole::PalyAnim(const std::string& anim) {
    Animator->PlayState(anim);
}
