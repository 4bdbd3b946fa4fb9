/*
 * Turns C++ type names into dotted ones for logs, messages and object names.
 */
#include "app/framework/SystemObjectExtension.h"

#include "engine/core/TypeName.h"

namespace Corvane {

std::string FullClassName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    for (size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, ".");
    return name;
}

std::string SystemObjectExtension::GetClassName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    const size_t dot = name.find('.');
    // "Corvane.FsmManager" gives "FsmManager", and "A.B.C" gives "B.C"; a name without a dot is
    // returned whole.
    return dot == name.npos ? name : name.substr(dot + 1);
}

}  // namespace Corvane
