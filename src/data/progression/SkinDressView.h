#pragma once

#include <string>

#include "app/framework/Arguments.h"
#include "engine/scene/SceneObject.h"

/// Keeps the dressed skin, or the default weapon, in the hand of the main scene's miner.
class SkinDressView : public engine::Component {
public:
    engine::Handle<engine::SceneObject> WeaponRoot;          // the model goes under it
    engine::Handle<engine::SceneObject> WeaponBindBoneRoot;  // the hand
    engine::Vec3 WeaponRootPostion{0};                       // in the hand
    engine::Vec3 WeaponRootRotation{0};                      // degrees

    void InitWeaponRoot();
    void RefreshWeaponShow();
    /// A skin that the table no longer holds shows as the default weapon.
    void SwitchWeapon(int cfgId);
    void LoadWeapon(const std::string& WeaponName);
    void OnDressSkin(const Arguments&) { RefreshWeaponShow(); }

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;
};
