#pragma once

#include <memory>
#include <vector>

#include "app/framework/SingleTon.h"

/// Gives an object back to its pool when its holder lets go.
struct Recycler {
    template <class T>
    void operator()(T* object) const {
        object->Recycle2Cache();
    }
};

/// An object on loan from its pool; `reset()` gives it back.
template <class T>
using Pooled = std::unique_ptr<T, Recycler>;

/// Keeps idle objects of one class for their next use. The class names `friend ObjectPool<T>;`.
template <class T>
class ObjectPool : public SingleTon<ObjectPool<T>> {
public:
    void Init(size_t cap, size_t madeUpFront) {
        cap_ = cap;
        while (idle_.size() < madeUpFront) idle_.emplace_back(new T);
    }

    Pooled<T> Allocate() {
        if (idle_.empty()) idle_.emplace_back(new T);
        Pooled<T> object(idle_.back().release());
        idle_.pop_back();
        object->IsRecycled = false;
        return object;
    }

    /// Runs the object's recycle hook, and drops the object when the pool is full.
    void Recycle(T* returned) {
        std::unique_ptr<T> object(returned);
        object->IsRecycled = true;
        object->OnRecycled();
        if (idle_.size() < cap_) idle_.push_back(std::move(object));
    }

private:
    static constexpr size_t kDefaultCap = 12;

    size_t cap_ = kDefaultCap;
    std::vector<std::unique_ptr<T>> idle_;
};
