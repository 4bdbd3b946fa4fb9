/*
 * Shows a reward's picture and amount. Init looks its children up itself, so it relies on no
 * earlier Awake.
 */
#include "ui/cells/RewardItem.h"

#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(RewardItem);

void RewardItem::Init(const std::string& sprite, int num) {
    Image_Icon = Object().Child<Image>("Image_Icon");
    Text_Num = Object().Child<Text>("Text_Num");
    UIExtension::SetSprite(Image_Icon, sprite);
    UIExtension::SetText(Text_Num, num);
}
