/*
 * Keeps the screen of a run in step with the run's state. Setup binds the widgets, fills them all
 * once and then subscribes to events; from there on health, energy, gains and props are redrawn by
 * their events, while the clock is read again in each Update. The run is held by a handle that can
 * become empty before the panel goes, so RefreshRes, RefreshTime and the prop renderer check it
 * first. One table of handlers serves both subscribing and unsubscribing, which keeps the two in
 * balance.
 */
#include "ui/panels/BattleMainPanel.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "app/framework/SysDefine.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "dungeon/player/AttackDataManager.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "dungeon/state/PropManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PanelManager.h"
#include "ui/cells/BattleItem.h"
#include "ui/common/UIExtension.h"
#include "ui/panels/AttackSettingPanel.h"
#include "ui/panels/LevelTaskDesPop.h"
#include "ui/panels/RoleInfoPanel.h"

using namespace engine;

ENGINE_COMPONENT(BattleMainPanel);

namespace {

constexpr int kMinute = 60;  // seconds
constexpr int kHour = 3600;

const PlayerProperty& Stats() {
    return *AttackDataManager::Instance().playerProperty;
}

// A part of 0 returns before the division, so a bar at 0 of 0 is drawn empty instead of being
// filled with NaN. Otherwise it is the plain fraction: 30 of 120 gives 0.25.
float Share(int part, int whole) {
    return part == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void BattleMainPanel::Describe(Fields& fields) {
    fields.Require("VariableJoystick", VariableJoystick);
}

void BattleMainPanel::OnInit() {
    // Must come first: the flower's icon, Refresh and PlaceRuleMarks all read the level through
    // this handle.
    level_ = DungenoManager::Instance().Dunegno();
    BindWidgets();
    BindButtons();
    BindCards();
    UIExtension::SetSprite(Image_Diamond, SysDefine::PATH_DIAMOND_ICON);
    UIExtension::SetSprite(Image_Glod, SysDefine::PATH_GLOD_ICON);
    UIExtension::SetSprite(Image_Flower, ConfigManager::Tab().ItemConfig[level_->NeedFlowerID].ItemIcon);
    // Has to run before Refresh, which sets the item count on the list view that is found here.
    SetUpItemList();
    Refresh();
    AddEvents();
    PlaceRuleMarks();
}

void BattleMainPanel::OnOpen() {
    ShowWarningTime(false);
}

void BattleMainPanel::BindWidgets() {
    Bind(Button_TaskDes, "TopBar/Button_TaskDes");
    Bind(Image_Flower, "TopBar/Button_TaskDes/Image_Flower");
    Bind(Text_Flower, "TopBar/Button_TaskDes/Text_Flower");
    Bind(Text_DunTarget, "TopBar/Button_TaskDes/Text_DunTarget");
    Bind(Text_Time, "TopBar/TaskTime/Text_Time");
    Bind(Text_LeftTime, "TopBar/TaskTime/Text_LeftTime");
    Bind(Button_Setting, "TopBar/Button_Setting");
    Bind(Image_Fill, "BottomBar/RoleInfo/HpBar/Bg/Image_Fill");
    Bind(Text_Hp, "BottomBar/RoleInfo/HpBar/Text_Hp");
    Bind(Button_RoleIcon, "BottomBar/RoleInfo/Button_RoleIcon");
    Bind(Image_Glod, "TopBar/Glod/Image_Glod");
    Bind(Text_Glod, "TopBar/Glod/Text_Glod");
    Bind(Image_Diamond, "TopBar/Diamond/Image_Diamond");
    Bind(Text_Diamond, "TopBar/Diamond/Text_Diamond");
    Bind(Image_EnergyFill, "BottomBar/EnergyBack/Image_EnergyFill");
    Bind(Tran_ScrollView, "Tran_ScrollView");
    Bind(Tran_PropList, "Tran_ScrollView/Viewport/Tran_PropList");
    Bind(LevelSlider, "TopBar/Level/LevelProgress");
    Bind(bossHPSlider, "TopBar/BOSS/BOSS_Hp");
    Bind(bossNameText, "TopBar/BOSS/Text");
    Bind(bossIconImg, "TopBar/BOSS/BossImg");
}

void BattleMainPanel::BindButtons() {
    UIExtension::AddListener(Button_Setting, this, [] { PanelManager::Open<AttackSettingPanel>(); });
    UIExtension::AddListener(Button_TaskDes, this, [] { PanelManager::Open<LevelTaskDesPop>(); });
    UIExtension::AddListener(Button_RoleIcon, this, [] { PanelManager::Open<RoleInfoPanel>(); });
}

void BattleMainPanel::SetUpItemList() {
    ScrollView = Tran_ScrollView->Require<ListView>();
    ScrollView->SetCellTemplate(LoadAsset<Template>("BattleItem"));
    ScrollView->SetRenderer(this, [this](int index, SceneObject& cell) {
        // The inventory goes with the run, a frame before the list does.
        if (level_) cell.Require<BattleItem>().Init(PropManager::Instance().GetAllProps().at(index));
    });
}

// Spreads the marks along the level bar in proportion to their times, with the last rule at the
// bar's end. With times 60, 120, 180 and -1 on a bar 360 wide, the end is 180 and a second takes 2
// pixels; marks 10 wide then stand at 110, 230 and 350, and the fourth is hidden.
void BattleMainPanel::PlaceRuleMarks() {
    const cfg::Level& row = ConfigManager::Tab().LevelConfig[level_->DungenoId];
    const std::array times{row.LevelRule1, row.LevelRule2, row.LevelRule3, row.LevelRule4};
    // The first two rules are taken as given; a negative time in the third or fourth means that
    // this rule does not happen.
    const std::array happens{true, true, row.LevelRule3 >= 0, row.LevelRule4 >= 0};
    // Rule 4 sets the length when it happens, otherwise rule 3, otherwise 0. A length of 0 hides
    // all four marks, and the scale below is then set to 0 rather than divided by it.
    const int end = row.LevelRule4 >= 0 ? row.LevelRule4 : std::max(row.LevelRule3, 0);

    SceneObject& bar = LevelSlider->Object();
    const float pixelsPerSecond = end > 0 ? bar.Require<Rect>().Width() / static_cast<float>(end) : 0;
    // The width of the third mark stands for all four, so the marks need to be equally wide to
    // line up.
    const float markWidth = bar.Child<Rect>("Rule3").Width();
    for (size_t rule = 0; rule < times.size(); ++rule) {
        Rect& mark = bar.Child<Rect>(fmt::format("Rule{}", rule + 1));
        mark.Object().SetActive(end > 0 && happens[rule]);
        mark.SetAnchoredPosition({pixelsPerSecond * static_cast<float>(times[rule]) - markWidth, 0});
    }
}

// The return type is deduced from the table, so this definition has to stay above AddEvents and
// RemoveEvents, which loop over it. A new event needs only a new pair here.
const auto& BattleMainPanel::Handlers() {
    static constexpr std::array kHandlers{
        std::pair(EventEnum::RoleHpChange, &BattleMainPanel::OnRoleHpChange),
        std::pair(EventEnum::RoleEnergyChange, &BattleMainPanel::OnRoleEnergyChange),
        std::pair(EventEnum::DungenoResNumChange, &BattleMainPanel::OnDungenoResNumChange),
        std::pair(EventEnum::DungenoPropGet, &BattleMainPanel::OnDungenoPropGet),
        std::pair(EventEnum::DungenPropUse, &BattleMainPanel::OnDungenPropUse),
    };
    return kHandlers;
}

void BattleMainPanel::AddEvents() {
    for (const auto& [event, handler] : Handlers()) EventMgr::AddEvent(event, {this, handler});
}

void BattleMainPanel::RemoveEvents() {
    for (const auto& [event, handler] : Handlers()) EventMgr::RemoveEvent(event, {this, handler});
}

void BattleMainPanel::Refresh() {
    const cfg::Level* row = ConfigManager::Tab().LevelConfig.GetOrDefault(level_->DungenoId);
    // Without a row nothing on the screen is refreshed, not even the parts that do not depend on
    // the table.
    if (!row) return Log::Error("LevelConfig表中不存在Id为:{0}的数据", level_->DungenoId);
    UIExtension::SetLanguageText(Text_DunTarget, row->LevelTaskDesCn, row->LevelTaskDesEn);
    RefreshRes();
    RefreshHp();
    RefreshEnergy();
    RefreshItemList();
    RefreshTime();
}

void BattleMainPanel::RefreshRes() {
    if (!level_) return;
    UIExtension::SetText(Text_Diamond, level_->Diamond);
    UIExtension::SetText(Text_Glod, level_->Glod);
    UIExtension::SetText(Text_Flower, fmt::format("{0}/{1}", level_->FlowerNum, level_->NeedFlowerNum));
}

void BattleMainPanel::RefreshHp() {
    // HP below zero is shown as zero in both the bar and the text: -5 of 100 reads 0/100.
    const int life = std::max(Stats().HP, 0);
    UIExtension::SetFillAmount(Image_Fill, Share(life, Stats().MaxHP));
    UIExtension::SetText(Text_Hp, fmt::format("{0}/{1}", life, Stats().MaxHP));
}

void BattleMainPanel::RefreshEnergy() {
    UIExtension::SetFillAmount(Image_EnergyFill, Share(Stats().Energy, Stats().EnergyMax));
}

void BattleMainPanel::RefreshItemList() {
    // The renderer looks props up by index in this same list, so the count has to be taken from it
    // too.
    ScrollView->SetItemCount(static_cast<int>(PropManager::Instance().GetAllProps().size()));
}

void BattleMainPanel::RefreshTime() {
    if (!level_) return;
    const float remaining = level_->RemainTime;
    // The flag makes the switch happen once rather than in every frame. It is set before the text
    // is written, so the frame that crosses the limit already fills the warning text.
    if (!IsShowWarningTime && remaining <= SysDefine::NUM_DUN_COUNT_DOWN_WARNINGTIME) {
        IsShowWarningTime = true;
        ShowWarningTime(true);
    }
    if (IsShowWarningTime) {
        UIExtension::SetText(Text_LeftTime, FormatTime2(remaining));
    } else {
        UIExtension::SetText(Text_Time, FormatTime(remaining));
    }
}

void BattleMainPanel::ShowWarningTime(bool shown) {
    Text_Time->Object().SetActive(!shown);
    Text_LeftTime->Object().SetActive(shown);
}

std::string BattleMainPanel::FormatTime(float second) {
    // The fraction is cut off and whole hours are dropped: 3725.9 seconds leave 125, shown as
    // 02:05.
    const int seconds = static_cast<int>(second) % kHour;
    return fmt::format("{0:02}:{1:02}", seconds / kMinute, seconds % kMinute);
}

std::string BattleMainPanel::FormatTime2(float second) {
    // Whole minutes are dropped, so 9.8 reads 09 but 75 reads 15; it suits only times below a
    // minute.
    return fmt::format("{0:02}", static_cast<int>(second) % kMinute);
}
