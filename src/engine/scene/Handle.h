#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

/// Base of everything that handles point to and that can own callbacks. Main thread only, though a
/// handle may be copied on any thread.
class Tracked {
public:
    Tracked() { Enrol(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// What a log line calls this.
    virtual std::string Where() const;

protected:
    /// From now on every handle to this reads as none.
    void Expire();
    void Enrol();

private:
    template <class T>
    friend class Handle;

    [[noreturn]] static void ThrowEmptyHandle(const std::type_info& pointerType);

    static const uint32_t* generations_;  // by slot; slot 0 matches no handle
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// A reference that reads as none once its target is gone. Using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = static_cast<const Tracked*>(target)->generation_;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return *this ? target_ : nullptr; }
    explicit operator bool() const { return Tracked::generations_[slot_] == generation_; }

    T& operator*() const {
        if (!*this) Tracked::ThrowEmptyHandle(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// Equal when made from the same target, even after it is gone, so handles can be keys.
    bool operator==(const Handle& other) const { return Key() == other.Key(); }
    uint64_t Key() const { return uint64_t{generation_} << 32 | slot_; }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// Whose callback this is: the callback is dropped when its owner goes.
using Owner = Handle<const Tracked>;

/// An owner to hold as a member, for callbacks that must end together.
class Lifetime : public Tracked {
public:
    /// Drops every callback that it owns so far.
    void Reset() {
        Expire();
        Enrol();
    }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& handle) const { return handle.Key(); }
};
