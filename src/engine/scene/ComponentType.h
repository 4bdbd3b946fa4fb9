#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A component class that content can name.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, Factory factory);
    /// None for an unknown name.
    static Factory Find(std::string_view name);
};

/// The object at the path that `field` holds, seen from the object being built.
SceneObject& FindObject(const Field& field);

/// A field that refers to an object, or to a component on it, by a path such as "../Arm" or ".".
template <class T>
void Read(const Field& field, Handle<T>& value) {
    if constexpr (std::same_as<T, SceneObject>) {
        value = FindObject(field);
    } else {
        value = FindObject(field).Get<T>();
        if (!value)
            field.Fail("the object at \"" + field.As<std::string>() + "\" lacks the component needed here");
    }
}

}  // namespace engine

/// Lets content name the component. It stands once in the component's .cpp file, in its namespace.
#define ENGINE_COMPONENT(Type)                                                                \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::ComponentType::Register( \
        #Type, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
