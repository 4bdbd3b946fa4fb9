/*
 * Hangs the weapon root in the hand once, then swaps the model under it when the dressed skin
 * changes. The event's arguments are ignored: the handler reads the current id from
 * SkinShopManager, takes the model's name from the table and passes it to LoadWeapon.
 */
#include "data/progression/SkinDressView.h"

#include "app/framework/EventMgr.h"
#include "app/framework/SysDefine.h"
#include "data/config/ConfigManager.h"
#include "data/progression/ShowModel.h"
#include "data/progression/SkinShopManager.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(SkinDressView);

void SkinDressView::Describe(Fields& fields) {
    fields.Require("WeaponRoot", WeaponRoot);
    fields.Require("WeaponBindBoneRoot", WeaponBindBoneRoot);
    fields("WeaponRootPostion", WeaponRootPostion);
    fields("WeaponRootRotation", WeaponRootRotation);
}

void SkinDressView::Start() {
    InitWeaponRoot();
    EventMgr::AddEvent(EventEnum::DressSkinStateChange, {this, &SkinDressView::OnDressSkin});
    RefreshWeaponShow();
}

void SkinDressView::OnDestroy() {
    EventMgr::RemoveEvent(EventEnum::DressSkinStateChange, {this, &SkinDressView::OnDressSkin});
}

void SkinDressView::InitWeaponRoot() {
    // The parent comes first, because the position and rotation set next are relative to it.
    WeaponRoot->SetParent(&*WeaponBindBoneRoot);
    WeaponRoot->SetLocalPosition(WeaponRootPostion);
    WeaponRoot->SetLocalRotation(FromEuler(WeaponRootRotation));
}

void SkinDressView::RefreshWeaponShow() {
    const int dressed = SkinShopManager::Instance().SkinShopInfo->dressSkinId;
    // Handled here because SwitchWeapon ignores this id, and the old skin would stay in the hand
    // after undressing.
    if (dressed == SkinShopInfo::kNoSkin) return LoadWeapon(SysDefine::PATH_DEFAULT_WEAPON_MODEL);
    SwitchWeapon(dressed);
}

void SkinDressView::SwitchWeapon(int cfgId) {
    if (cfgId == SkinShopInfo::kNoSkin) return;
    const cfg::SkinShop* skin = ConfigManager::Tab().SkinShopConfig.GetOrDefault(cfgId);
    LoadWeapon(skin ? skin->SkinModel : SysDefine::PATH_DEFAULT_WEAPON_MODEL);
}

void SkinDressView::LoadWeapon(const std::string& WeaponName) {
    // Only the children go; the root keeps its place in the hand for the next model.
    WeaponRoot->DestroyChildrenNow();
    ShowModel(WeaponName, *WeaponRoot);
}
