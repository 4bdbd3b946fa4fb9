#pragma once

#include <string>
#include <typeinfo>

namespace Corvane {

/// The class's name with its namespaces, joined by dots: "Corvane.FsmManager".
std::string FullClassName(const std::type_info& type);

/// Class names for the log.
struct SystemObjectExtension {
    /// The full name without its outermost namespace.
    static std::string GetClassName(const std::type_info& type);

    template <class T>
    static std::string GetClassName(const T* o) {
        return o ? GetClassName(typeid(*o)) : "null";
    }
};

}  // namespace Corvane
