#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "app/framework/FSM.h"
#include "app/framework/ModuleManager.h"

namespace Corvane {

/// The operations of a registry of machines, with the machine's class as a value.
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;
    virtual bool HasFsm(const std::type_info& type) const = 0;
    virtual FsmBase* GetFsm(const std::type_info& type) const = 0;
    virtual FsmBase& CreateFsm(const std::type_info& type) = 0;
    virtual std::vector<FsmBase*> GetAllFsmState() const = 0;
    virtual void DestoryFsm(const std::type_info& type) = 0;
    virtual void Update(float /*elpaseSeconds*/, float /*realElpaseSeconds*/) {}
};

/// A registry of at most one machine per class. The process-wide instance holds the procedure machine
/// and is never ticked; the procedure manager ticks that machine.
class FsmManager : public SingleTon<FsmManager>, public BaseModule {
public:
    /// Throws for a second machine of one class.
    template <class T>
    T& CreateFsm() {
        return static_cast<T&>(Register(Utility::Assembly::CreateInstance<T>()));
    }
    template <class T>
    T* GetFsm() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    bool HasFsm() const {
        return GetFsm<T>() != nullptr;
    }
    std::vector<FsmBase*> GetAllFsmState() const;
    /// Clears the machine, which stays registered.
    template <class T>
    void DestoryFsm() {
        DestoryFsm(typeid(T));
    }

    int Priority() const override { return 0; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    FsmBase& Register(std::shared_ptr<FsmBase> fsm);
    FsmBase* Find(const std::type_info& type) const;
    void DestoryFsm(const std::type_info& type);

    std::vector<std::shared_ptr<FsmBase>> m_Fsms;  // in creation order
};

}  // namespace Corvane
