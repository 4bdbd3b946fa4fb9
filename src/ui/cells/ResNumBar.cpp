/*
 * Shows one of the wallet's two amounts with its icon, and repaints on each ResNumChange event.
 * Awake subscribes and OnDestroy unsubscribes. Refresh reads the wallet afresh each time, so no
 * amount is stored here that could go stale.
 */
#include "ui/cells/ResNumBar.h"

#include "app/framework/EventMgr.h"
#include "app/framework/SysDefine.h"
#include "data/progression/UserManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(ResNumBar);

static EnumNames NamesOf(ResType) {
    return {"Glod", "Diamand"};
}

void ResNumBar::Describe(Fields& fields) {
    fields.Require("Img_ResIcon", Img_ResIcon);
    fields.Require("Txt_ResNum", Txt_ResNum);
    fields("resType", resType);
}

void ResNumBar::Awake() {
    EventMgr::AddEvent(EventEnum::ResNumChange, {this, &ResNumBar::ResNumChange});
}

void ResNumBar::OnDestroy() {
    // Names the same object and method as the AddEvent call in Awake; change the two together.
    EventMgr::RemoveEvent(EventEnum::ResNumChange, {this, &ResNumBar::ResNumChange});
}

void ResNumBar::Refresh() {
    // UserInfo must be set by the time Start runs, because it is dereferenced here.
    const UserInfo& wallet = *UserManager::Instance().UserInfo;
    switch (resType) {
        case ResType::Glod: return Show(SysDefine::PATH_GLOD_ICON, wallet.gold);
        case ResType::Diamand: return Show(SysDefine::PATH_DIAMOND_ICON, wallet.diamond);
    }
}

void ResNumBar::Show(const char* icon, int amount) {
    UIExtension::SetSprite(Img_ResIcon, icon);
    UIExtension::SetText(Txt_ResNum, amount);
}
