/*
 * Keeps one shared object per interface, with the interface's type as the key. Registering an
 * interface again replaces its object, so references from an earlier Get should not be kept across
 * that.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "app/framework/SingleTon.h"
#include "assets/config/BinarySerializer.h"

/// The resource kit's utilities, one for each interface.
class ResServices : public SingleTon<ResServices> {
public:
    ResServices() { Register<IBinarySerializer>(std::make_shared<BinarySerializer>()); }

    template <class Interface>
    void Register(std::shared_ptr<Interface> utility) {
        utilities_[typeid(Interface)] = std::move(utility);
    }

    /// Throws when none is registered.
    template <class Interface>
    static Interface& Get() {
        // Register stored a pointer to this same Interface under this key, so the cast back from
        // void restores the type it had.
        return *static_cast<Interface*>(Instance().utilities_.at(typeid(Interface)).get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> utilities_;
};
