/*
 * Shows one region of the chooser and passes clicks on to the panel, which holds the selection.
 * The mark is worked out only in Init, so a changed selection shows here after another Init.
 */
#include "ui/cells/RankSelectItem.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/RankSelectAreaPanel.h"

using namespace engine;

ENGINE_COMPONENT(RankSelectItem);

void RankSelectItem::Awake() {
    Tran_SelectBg = Object().Child("Bg/Tran_SelectBg");
    Text_AreaName = Object().Child<Text>("Bg/Text_AreaName");
    ButtonSelf = Object().Require<Button>();
    // The lambda reads cfgID and the panel at click time, so this one listener serves every later
    // Init.
    UIExtension::AddListener(ButtonSelf, this, [this] { rankSelectAreaPanel->SelectAreaItem(cfgID); });
}

void RankSelectItem::Init(int _cfgId, Handle<RankSelectAreaPanel> _rankSelectAreaPanel) {
    const cfg::RankList* region = ConfigManager::Tab().RankListConfig.GetOrDefault(_cfgId);
    if (!region) return;
    cfgID = _cfgId;
    rankSelectAreaPanel = _rankSelectAreaPanel;
    UIExtension::SetLanguageText(Text_AreaName, region->RegionName, region->RegionNameEn);
    Tran_SelectBg->SetActive(cfgID == rankSelectAreaPanel->SelectAreaCfgId);
}
