#pragma once

#include <memory>
#include <mutex>

#include "app/framework/Shutdown.h"
#include "engine/scene/Handle.h"

/// Base of the data and service managers: made on first use, initialised once, and disposable.
/// A manager keeps its constructor private and names `friend ManagerSingleton;`.
template <class T>
class ManagerSingleton : public engine::Tracked {
public:
    static T& Instance() {
        // Recursive, since an initialisation may come back to its own manager.
        std::lock_guard lock(mutex_);
        if (!instance_) {
            instance_.reset(new T);
            if (!releaseRegistered_) AtShutdown(Release);
            releaseRegistered_ = true;
            static_cast<ManagerSingleton&>(*instance_).OnSingletonInit();
        }
        return *instance_;
    }

    virtual void OnSingletonInit() {}

    /// Forgets the instance, so that the next use builds a fresh one.
    virtual void Dispose() {
        std::lock_guard lock(mutex_);
        if (instance_.get() != this) return;
        Expire();
        disposed_ = std::move(instance_);
    }

private:
    static void Release() {
        instance_.reset();
        disposed_.reset();
        releaseRegistered_ = false;
    }

    static inline std::recursive_mutex mutex_;
    static inline std::unique_ptr<T> instance_;
    static inline std::unique_ptr<T> disposed_;  // kept a while, as its caller may still be inside it
    static inline bool releaseRegistered_ = false;
};
