#pragma once

#include "hotupdate/CommonConfirm.h"
#include "hotupdate/HotFixedPanel.h"

/// Starts the boot scene: finds the hot update's screen and its dialog, and sets them going.
class MainConfig : public engine::Component {
public:
    static constexpr const char* kSceneName = "Boot";

    /// None outside the boot scene.
    static inline engine::Handle<MainConfig> Instance;

    // Set when the scene starts.
    engine::Handle<engine::SceneObject> common;
    engine::Handle<CommonConfirm> commonConfirm;
    engine::Handle<HotFixedPanel> hotFixedPanel;

private:
    void Awake() override { Instance = this; }
    void Start() override;
};
