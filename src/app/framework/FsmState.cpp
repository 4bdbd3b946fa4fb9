/*
 * The default hooks of a state, which log under its dynamic class.
 */
#include "app/framework/FsmState.h"

#include "app/framework/SystemObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Corvane {

void FsmState::OnInit() {
    LogHook("OnInit");
}

void FsmState::OnEnter(const Arguments&) {
    // The scale is global, so a slow motion still in force would otherwise carry over into the new
    // state.
    engine::Time::SetScale(1);
    LogHook("OnEnter");
}

void FsmState::OnLeave() {
    LogHook("OnLeave");
}

void FsmState::OnDestory() {
    LogHook("OnDestory");
}

void FsmState::LogHook(const char* hook) const {
    engine::Log::Info("{} {}", SystemObjectExtension::GetClassName(this), hook);
}

}  // namespace Corvane
