/*
 * Shows a start prop with either its price or its selected mark, and lets a click toggle it in the
 * menu's pick list. That list belongs to MainUIPanel and is edited in place, so the cell keeps no
 * picked flag of its own. After a click the menu is asked to refresh.
 */
#include "ui/cells/StartPropItem.h"

#include <algorithm>

#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/NameLabel.h"
#include "ui/common/PromptManager.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/MainUIPanel.h"

using namespace engine;

ENGINE_COMPONENT(StartPropItem);

void StartPropItem::Awake() {
    Tran_AlreadySelect = Object().Child("Tran_AlreadySelect");
    Image_Icon = Object().Child<Image>("Image_Icon");
    Tran_Consume = Object().Child("Tran_Consume");
    Image_ConsumeIcon = Object().Child<Image>("Tran_Consume/Image_ConsumeIcon");
    Text_ConsumeGlod = Object().Child<Text>("Tran_Consume/Text_ConsumeGlod");
    Button_Self = Object().Require<Button>();
    UIExtension::AddListener(Button_Self, this, [this] { OnClick(); });
}

void StartPropItem::Init(int startItemId, Handle<MainUIPanel> menu) {
    // The id and menu are stored before the lookups, so they change even when the look does not.
    // OnClick therefore checks the id again.
    StartItemConfigID = startItemId;
    mainUIPanel = menu;
    const cfg::Tables& tables = ConfigManager::Tab();
    const cfg::StartItem* offer = tables.StartItemConfig.GetOrDefault(startItemId);
    const cfg::Item* item = offer ? tables.ItemConfig.GetOrDefault(offer->ItemId) : nullptr;
    if (!item) return;

    const bool picked = std::ranges::count(menu->SelectStartItemIdList, startItemId) > 0;
    UIExtension::SetText(Text_ConsumeGlod, offer->ItemCost);
    Tran_Consume->SetActive(!picked);
    Tran_AlreadySelect->SetActive(picked);
    UIExtension::SetSprite(Image_ConsumeIcon, SysDefine::PATH_GLOD_ICON);
    UIExtension::SetSprite(Image_Icon, item->ItemIcon);
    NameLabel::Show(Object(), item->ItemId);
}

void StartPropItem::OnClick() {
    if (!ConfigManager::Tab().StartItemConfig.GetOrDefault(StartItemConfigID)) return;
    std::vector<int>& picked = mainUIPanel->SelectStartItemIdList;
    // A nonzero count means the prop was picked and is now put back, which needs no gold check.
    if (std::erase(picked, StartItemConfigID) == 0) {
        picked.push_back(StartItemConfigID);
        // The check takes the whole list, so the prop is added first. With 1 and 2 picked, a click
        // on 3 tests {1, 2, 3}; on refusal pop_back restores {1, 2}.
        if (!MainUIPanel::CheckGoldEnough(picked)) {
            picked.pop_back();
            PromptManager::ShowPrompt(LanguageID::GLOD_NOT_ENOUGH, PromptManager::kBriefTime);
        }
    }
    mainUIPanel->RefreshStartItem();
}
