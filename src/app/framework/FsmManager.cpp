/*
 * Owns state machines identified by their dynamic class, and passes ticks and clears on to them in
 * creation order.
 */
#include "app/framework/FsmManager.h"

#include <stdexcept>

#include "app/framework/SystemObjectExtension.h"
#include "engine/core/Log.h"

namespace Corvane {

FsmBase& FsmManager::Register(std::shared_ptr<FsmBase> fsm) {
    FsmBase& added = *fsm;
    // Checked before the push, so a throw leaves the registry as it was. The pointer must not be
    // null.
    if (Find(typeid(added)))
        throw std::invalid_argument(FullClassName(typeid(added)) + " is registered already");
    m_Fsms.push_back(std::move(fsm));
    return added;
}

FsmBase* FsmManager::Find(const std::type_info& type) const {
    for (FsmBase* fsm : GetAllFsmState()) {
        if (typeid(*fsm) == type) return fsm;
    }
    return nullptr;
}

std::vector<FsmBase*> FsmManager::GetAllFsmState() const {
    std::vector<FsmBase*> fsms;
    for (const auto& fsm : m_Fsms) fsms.push_back(fsm.get());
    return fsms;
}

void FsmManager::DestoryFsm(const std::type_info& type) {
    FsmBase* fsm = Find(type);
    if (!fsm) return engine::Log::Info("{} is not Exits", FullClassName(type));
    fsm->Clear();
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Walks a copy of the pointers, so a machine registered during a tick cannot upset the loop
    // and waits for the next one.
    for (FsmBase* fsm : GetAllFsmState()) fsm->Update(elapseSeconds, realElapseSeconds);
}

void FsmManager::Shutdown() {
    // Every machine is cleared before the first is released.
    for (FsmBase* fsm : GetAllFsmState()) fsm->Clear();
    m_Fsms.clear();
}

}  // namespace Corvane
