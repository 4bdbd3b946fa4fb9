#pragma once

#include <memory>

#include "app/framework/Shutdown.h"
#include "engine/scene/Handle.h"

/// Base of a plain object that exists once, from its first use until the application ends.
template <class T>
class SingleTon : public engine::Tracked {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = std::make_unique<T>();
            AtShutdown([] { _instance.reset(); });
        }
        return *_instance;
    }

private:
    static inline std::unique_ptr<T> _instance;
};
