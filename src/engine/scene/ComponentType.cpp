/*
 * Keeps the factories of component classes by name, and resolves the object paths in content
 * fields.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace engine {
namespace {

// Made at first use, because registration runs during static initialisation, which has no fixed
// order across .cpp files.
std::map<std::string_view, ComponentType::Factory>& Factories() {
    static std::map<std::string_view, ComponentType::Factory> factories;
    return factories;
}

}  // namespace

// A name already taken keeps its first factory, and the result is false.
bool ComponentType::Register(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

ComponentType::Factory ComponentType::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

SceneObject& FindObject(const Field& field) {
    const auto path = field.As<std::string>();
    SceneObject* object = field.Context().object ? field.Context().object->Find(path) : nullptr;
    if (!object) field.Fail("there is no object at \"" + path + "\"");
    return *object;
}

}  // namespace engine
