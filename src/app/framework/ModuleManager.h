#pragma once

#include <list>
#include <memory>
#include <typeinfo>

#include "app/framework/SingleTon.h"
#include "app/framework/Utility.h"

namespace Corvane {

/// Something that the module manager ticks once a frame.
class BaseModule {
public:
    virtual ~BaseModule() = default;

    virtual int Priority() const = 0;
    /// The frame's game seconds, and the real seconds since the application started.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

/// Ticks its modules by descending priority, equal ones in creation order.
class ModuleManager : public SingleTon<ModuleManager> {
public:
    template <class T>
    T& CreateModules() {
        return static_cast<T&>(Insert(Utility::Assembly::CreateInstance<T>()));
    }
    /// The last module of exactly that class; none, with an error in the log, when there is none.
    template <class T>
    T* GetModules() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    void Update(float elapseSeconds, float realElapseSeconds);

private:
    BaseModule& Insert(std::shared_ptr<BaseModule> module);
    BaseModule* Find(const std::type_info& type) const;

    std::list<std::shared_ptr<BaseModule>> _modules;
};

}  // namespace Corvane
