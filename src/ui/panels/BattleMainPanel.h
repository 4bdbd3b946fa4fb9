#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

class Dunegno;
namespace cfg {
struct WeaponRewardPool;
}
namespace engine {
class ClipPlayer;
class Joystick;
class ListView;
}  // namespace engine

/// The screen of a run: its task, time, gains and bars, the held props, the joystick and the upgrades.
class BattleMainPanel : public engine::Panel {
public:
    /// "mm:ss" within the hour.
    static std::string FormatTime(float second);
    /// "ss" within the minute.
    static std::string FormatTime2(float second);

    void Refresh();
    void RefreshRes();
    void RefreshHp();
    void RefreshEnergy();
    void RefreshItemList();
    void RefreshTime();

    // The weapon-upgrade choice (BattleMainPanelUpgrades.cpp).

    /// Brings the cards into view and queues a set of upgrades for them.
    void OfferUpgrades();
    /// Draws a set and queues it behind those that wait.
    void SetSelectPanel();
    /// Raises the weapon's stat and takes the cards out of view.
    void AddPropertyEvent(const cfg::WeaponRewardPool& cfg);
    /// Moves on to the next queued set, if there is one.
    void ChangeSelectData();
    static void SetSelectText(engine::Handle<engine::Text> text, const cfg::WeaponRewardPool& cfg);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Joystick> VariableJoystick;
    engine::Handle<engine::ListView> ScrollView;  // the held props
    bool IsShowWarningTime = false;               // once on, it stays on for the run

    // The run director writes these, and shows the parent of one bar or the other.
    engine::Handle<engine::Image> LevelSlider, bossHPSlider, bossIconImg;
    engine::Handle<engine::Text> bossNameText;

    int currentIndex = 0;  // of the set on the cards
    std::vector<std::vector<const cfg::WeaponRewardPool*>> selectCfgList;

private:
    struct Card {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Text> text;
    };

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override { RemoveEvents(); }
    void Update() override { RefreshTime(); }

    void BindWidgets();
    void BindButtons();
    void SetUpItemList();
    void PlaceRuleMarks();
    void ShowWarningTime(bool shown);

    void AddEvents();
    void RemoveEvents();
    void OnRoleHpChange() { RefreshHp(); }
    void OnRoleEnergyChange() { RefreshEnergy(); }
    void OnDungenoResNumChange() { RefreshRes(); }
    void OnDungenoPropGet() { RefreshItemList(); }
    void OnDungenPropUse() { RefreshItemList(); }
    static const auto& Handlers();

    void BindCards();
    std::array<Card, 3> Cards() const;
    void ShowCurrentSet();
    void Choose(size_t card);

    engine::Handle<Dunegno> level_;  // none in the scene's last frame, after a quit or a restart

    engine::Handle<engine::Button> Button_TaskDes, Button_Setting, Button_RoleIcon;
    engine::Handle<engine::Image> Image_Flower, Image_Glod, Image_Diamond;
    engine::Handle<engine::Text> Text_Flower, Text_DunTarget, Text_Glod, Text_Diamond;
    engine::Handle<engine::Text> Text_Time, Text_LeftTime, Text_Hp;
    engine::Handle<engine::Image> Image_Fill, Image_EnergyFill;
    engine::Handle<engine::SceneObject> Tran_ScrollView, Tran_PropList;

    engine::Handle<engine::ClipPlayer> selectAnim;
    engine::Handle<engine::Button> select1Btn, select2Btn, select3Btn;
    engine::Handle<engine::Text> select1Text, select2Text, select3Text;
    bool cardsLeaving_ = false;
};
