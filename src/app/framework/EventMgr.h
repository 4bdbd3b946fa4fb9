#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "app/framework/Arguments.h"
#include "engine/scene/Handle.h"

/// Events carry no arguments, except where an int is noted.
enum class EventEnum {
    ResNumChange,
    EnergyChange,
    FlowerNumChange,
    DundenoLevelChange,
    BuySkin,
    DressSkinStateChange,
    RankAreaSelect,
    RankChange,
    RoleHpChange,
    DungenoResNumChange,
    RoleEnergyChange,
    DungenoPropGet,  // the prop's Item id
    DungenPropUse,   // the prop's Item id
    DungenStartTimer,
    GiveFlower,  // the scene good's id
    DungenoEnd,
};

/// A method on an object, or a plain function; equal to another that names the same. The method takes
/// the arguments or nothing, and is not called once its object is gone.
class EventHandler {
public:
    template <class T, class Method>
    EventHandler(T* object, Method method)
        : owner_(object), hasOwner_(true), identity_(BytesOf(method)), call_([=](const Arguments& param) {
              if constexpr (std::is_invocable_v<Method, T*, const Arguments&>) {
                  (object->*method)(param);
              } else {
                  (object->*method)();
              }
          }) {}
    EventHandler(void (*function)(const Arguments&)) : identity_(BytesOf(function)), call_(function) {}

    bool IsAlive() const { return !hasOwner_ || owner_; }
    void operator()(const Arguments& param) const { call_(param); }
    bool operator==(const EventHandler& other) const {
        return owner_ == other.owner_ && identity_ == other.identity_;
    }

private:
    template <class Pointer>
    static std::string BytesOf(const Pointer& pointer) {
        return {reinterpret_cast<const char*>(&pointer), sizeof pointer};
    }

    engine::Owner owner_;
    bool hasOwner_ = false;
    std::string identity_;
    std::function<void(const Arguments&)> call_;
};

/// The event bus: `EventMgr::AddEvent(EventEnum::BuySkin, {this, &Shop::OnBuySkin});`.
class EventMgr {
public:
    static void AddEvent(EventEnum eventName, EventHandler cb);
    /// Removes the last handler equal to `cb`.
    static void RemoveEvent(EventEnum eventName, const EventHandler& cb);
    /// Calls the chain as it stands now, in order. A handler's exception stops the send and reaches
    /// the sender.
    static void SendEvent(EventEnum eventName, const Arguments& param = {});
};
