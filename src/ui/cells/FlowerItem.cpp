#include "ui/cells/FlowerItem.h"

#include "data/config/ConfigManager.h"
#include "data/progression/UserManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(FlowerItem);

void FlowerItem::Awake() {
    Image_Icon = Object().Child<Image>("Icon");
    Text_Num = Object().Child<Text>("Num");
}

void FlowerItem::Init(int _flowerId) {
    flowerId = _flowerId;
    RefreshNum();
}

void FlowerItem::RefreshNum() {
    const cfg::Item* flower = ConfigManager::Tab().ItemConfig.GetOrDefault(flowerId);
    if (!flower) return;
    UIExtension::SetSprite(Image_Icon, flower->ItemIcon);
    UIExtension::SetText(Text_Num, UserManager::Instance().GetFlowerNum(flowerId));
}
