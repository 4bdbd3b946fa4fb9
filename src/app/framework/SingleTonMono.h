#pragma once

#include "app/framework/SystemObjectExtension.h"
#include "engine/scene/SceneGraph.h"

/// Base of a component that exists once: the scene's own, or a new one. It survives scene loads.
template <class T>
class SingleTonMono : public engine::Component {
public:
    static T& Instance() {
        if (_instance) return *_instance;
        _instance = engine::SceneGraph::Current().FindFirst<T>();
        if (!_instance) _instance = engine::SceneObject::Create(Corvane::FullClassName(typeid(T))).Add<T>();
        _instance->Object().KeepAcrossScenes();
        return *_instance;
    }

private:
    static inline engine::Handle<T> _instance;
};
