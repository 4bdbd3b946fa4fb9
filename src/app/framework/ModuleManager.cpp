/*
 * Keeps the modules sorted as they are inserted, so that a tick is a plain walk of the list.
 */
#include "app/framework/ModuleManager.h"

#include <algorithm>

#include "app/framework/SystemObjectExtension.h"
#include "engine/core/Log.h"

using engine::Log;

namespace Corvane {

BaseModule& ModuleManager::Insert(std::shared_ptr<BaseModule> module) {
    // Finds the first strictly lower priority, or the end: a new 5 among 9, 5, 1 goes between 5
    // and 1.
    const auto lower = std::ranges::find_if(
        _modules, [&](const auto& other) { return other->Priority() < module->Priority(); });
    _modules.insert(lower, module);
    Log::Info("模块创建成功:{}", SystemObjectExtension::GetClassName(module.get()));
    return *module;
}

BaseModule* ModuleManager::Find(const std::type_info& type) const {
    for (auto module = _modules.rbegin(); module != _modules.rend(); ++module) {
        if (BaseModule& candidate = **module; typeid(candidate) == type) return &candidate;
    }
    Log::Error("模块尚未创建:{}", FullClassName(type));
    return nullptr;
}

void ModuleManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Inserting into a list keeps its iterators valid, so a module may create another here; it is
    // ticked in this same pass only if it lands further back.
    for (const auto& module : _modules) module->Update(elapseSeconds, realElapseSeconds);
}

}  // namespace Corvane
