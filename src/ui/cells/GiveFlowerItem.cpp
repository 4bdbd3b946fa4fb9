#include "ui/cells/GiveFlowerItem.h"

#include "data/config/ConfigManager.h"
#include "data/progression/DeadDayManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(GiveFlowerItem);

void GiveFlowerItem::Awake() {
    FindChildren();
    Button_Give->onClick.Add(this, [this] { DeadDayManager::Instance().GiveFlower(sceneGoodId); });
}

void GiveFlowerItem::FindChildren() {
    Image_Icon = Object().Child<Image>("Image_Icon");
    Text_Name = Object().Child<Text>("Text_Name");
    Text_Des = Object().Child<Text>("Text_Des");
    Button_Give = Object().Child<Button>("Button_Give");
    Text_GiveFlower = Object().Child<Text>("Button_Give/Text_GiveFlower");
    Image_FlowerIcon = Object().Child<Image>("Button_Give/Image_FlowerIcon");
}

void GiveFlowerItem::Init(int _sceneGoodId) {
    FindChildren();
    sceneGoodId = _sceneGoodId;
    const DeadDayManager& memorial = DeadDayManager::Instance();
    const cfg::GiveFlower* good = memorial.GetCfgBySceneGoodId(sceneGoodId);
    if (!good) return;

    UIExtension::SetSprite(Image_Icon, good->Icon);
    UIExtension::SetText(Text_Des, good->Des);
    UIExtension::SetText(Text_GiveFlower, good->UpgradeNeedNumber);
    if (const cfg::Item* flower = ConfigManager::Tab().ItemConfig.GetOrDefault(good->UpgradeNeedType)) {
        UIExtension::SetSprite(Image_FlowerIcon, flower->ItemIcon);
    }
    const int topGrade = memorial.GetMaxGradeBySceneGoodId(sceneGoodId);
    const bool canRise = good->Grade < topGrade;
    UIExtension::SetText(
        Text_Name, canRise ? fmt::format("{0}({1}/{2})", good->Name, good->Grade, topGrade) : good->Name);
    Button_Give->Object().SetActive(canRise);
}
