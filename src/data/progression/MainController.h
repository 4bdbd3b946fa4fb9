/*
 * Ties one fixed model name to one fixed place in the scene.
 */
#pragma once

#include "engine/scene/SceneObject.h"

/// Puts the miner into the main scene.
class MainController : public engine::Component {
public:
    static constexpr const char* MainShowRoleModel = "MainShowRole";
    static constexpr const char* RoleRoot = "Root/EntityRoot/RoleRoot";

    // Each call adds another copy, since nothing clears the node first.
    void LoadMainShowRole();

private:
    void Awake() override;
    void Start() override { LoadMainShowRole(); }

    engine::Handle<engine::SceneObject> RoleRootTran;
};
