#include "ui/cells/BattleItem.h"

#include "data/config/Records.h"
#include "dungeon/state/PropManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(BattleItem);

void BattleItem::Awake() {
    Image_Icon = Object().Child<Image>("Image_Icon");
    Button_Selef = Object().Require<Button>();
    UIExtension::AddListener(Button_Selef, this,
                             [this] { PropManager::Instance().UsePropByGuid(guid, /*isLiKeUse=*/false); });
}

void BattleItem::Init(int _guid) {
    guid = _guid;
    const cfg::Item* item = PropManager::Instance().GetPropCfg(guid);
    if (item) UIExtension::SetSprite(Image_Icon, item->ItemIcon);
}
