/*
 * Leads the test player through the screens, from the update and the login to a run and back. The
 * functions click fixed series of controls by their paths and leave it to Hands to wait for them,
 * so a screen that never appears ends in an error. Where the way can fork, they look at the open
 * panels, the wallet or the updater's state to choose a branch.
 */
#include "autoplay/Menus.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/framework/TableIds.h"
#include "autoplay/Hands.h"
#include "autoplay/Screen.h"
#include "data/config/ConfigManager.h"
#include "data/config/Tables.h"
#include "data/progression/UserManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hotupdate/HotPatchManager.h"
#include "hotupdate/MainConfig.h"
#include "ui/cells/RankSelectItem.h"
#include "ui/cells/StartPropItem.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/EnergyNotEnoughPop.h"
#include "ui/panels/FightLosePanel.h"
#include "ui/panels/FightWinPanel.h"
#include "ui/panels/LevelTaskPop.h"
#include "ui/panels/MainUIPanel.h"
#include "ui/panels/RankSelectAreaPanel.h"

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kPollPeriod{1};
// Item ids, the most useful first: life, speed, sickle, bomb, blizzard, pick range.
constexpr int kShoppingList[] = {163, 162, 103, 101, 102, 164};
constexpr int kVideoTries = 3;

const std::string kMenuBar = "MainUIPanel/BottonBar/Horizon/";
const std::string kStartButton = "MainUIPanel/BottonBar/Center/Button_Start";
const std::string kPauseButton = "BattleMainPanel/TopBar/Button_Setting";

const UserInfo& Wallet() {
    return *UserManager::Instance().UserInfo;
}

void AwaitMainMenu(Hands& hands) {
    hands.Await("the main menu", IsOpen<MainUIPanel>);
}

// Gives None as well when the updater or its panel is gone, so callers may ask at any time.
HotDialog ShownHotDialog() {
    const Handle<MainConfig> boot = MainConfig::Instance;
    return boot && boot->hotFixedPanel ? boot->hotFixedPanel->ShownDialog() : HotDialog::None;
}

void AnswerHotDialog(Hands& hands) {
    hands.Look();
    const CommonConfirm& dialog = *MainConfig::Instance->commonConfirm;
    // Checked before the tap, so that an error dialog ends the launch with its own text instead of
    // being confirmed.
    if (IsError(ShownHotDialog()))
        throw std::runtime_error("The update failed: " + dialog.HotFixDesText->text);
    hands.Tap(dialog.ConfirmBtn->Object());
    hands.RunFrame();
}

void GetEnergy(Hands& hands) {
    // Diamonds go first: one click is enough if they cover the price. Otherwise up to three rounds
    // of video follow, ending as soon as there is one energy.
    if (Wallet().diamond >= ConfigManager::Instance().GetCommonValue(CommonId::BUY_ENERGY_NEED_DIAMOND)) {
        return hands.Click("EnergyNotEnoughPop/Ani/Button_Diamond");
    }
    // The first click may only set the video loading.
    for (int tries = 0; tries < kVideoTries && Wallet().energy < 1; ++tries) {
        hands.Click("EnergyNotEnoughPop/Ani/Button_Ads");
        // Gives the video time to open. Without this, the wait below could find no video panel yet
        // and take it for finished.
        hands.Look();
        hands.Await("the video's end", [] { return !FindWidget("StandInVideoPanel"); });
        hands.Look();
    }
    if (Wallet().energy < 1) throw std::runtime_error("There is no energy for a run, and no way to get any");
}

void TourRanking(Hands& hands) {
    hands.Click(kMenuBar + "Button_Rank");
    if (IsOpen<RankSelectAreaPanel>()) {
        hands.Look();
        hands.Tap(Reachable<RankSelectItem>().at(0)->Object());
        hands.Click("RankSelectAreaPanel/Panel/Button_Confirm");
        // Confirming a region may or may not lead to the list, so the button is clicked again only
        // if the list is not there.
        if (!FindWidget("RankListPanel")) hands.Click(kMenuBar + "Button_Rank");
    }
    hands.Click("RankListPanel/Panel/Button_Close2");
}

}  // namespace

void PassHotUpdate(Hands& hands) {
    const auto isWaiting = [] { return HotPatchManager::Instance().IsRequestInFlight(); };
    // Lasts as long as the updater exists. Each turn answers a dialog, waits for the server in
    // real time, or lets the game run on until one of the three states changes.
    while (MainConfig::Instance) {
        if (ShownHotDialog() != HotDialog::None) {
            AnswerHotDialog(hands);
        } else if (isWaiting()) {
            // No virtual time passes, so the server's pace changes nothing in the runs that follow.
            std::this_thread::sleep_for(kPollPeriod);
            hands.RunFrame(0);
        } else {
            // A request in flight also ends this wait. The time limit of Await counts virtual
            // seconds, and the server's answer is waited for in the branch above, so a slow server
            // does not use it up.
            hands.Await("the update", [&] {
                return !MainConfig::Instance || isWaiting() || ShownHotDialog() != HotDialog::None;
            });
        }
    }
}

void LogIn(Hands& hands) {
    const std::string start = "LoginPanel/Tran_ButtonList/Button_Start";
    const std::string confirm = "StandInLoginPanel/Ani/Button_Confirm";
    const auto canStart = [&] { return IsReachable(FindWidget(start)); };
    hands.Look();
    // Skips the login button if the game can be started already or the confirmation is up. Consent
    // to the privacy policy comes before that button.
    if (!canStart() && !FindWidget(confirm)) {
        if (!Wallet().IsAgreePrivacyPolicy) hands.Click("LoginPanel/Tran_Privacy/Button_PrivacyAgree");
        hands.Click("LoginPanel/Tran_ButtonList/Button_TapTap");
    }
    // Either outcome will do: the start button is ready, or a confirmation has to be clicked
    // first.
    hands.Await("the login", [&] { return canStart() || FindWidget(confirm); });
    if (FindWidget(confirm)) hands.Click(confirm);
    hands.Click(start);
    AwaitMainMenu(hands);
}

void PickStartProps(Hands& hands) {
    hands.Look();
    // Keeps its own count, because the taps are only queued and the wallet cannot reflect them
    // before the next frame. With 100 gold and offers at 60 and 50, the first leaves 40 and the
    // second is passed over.
    int gold = Wallet().gold;
    for (int itemId : kShoppingList) {
        for (const StartPropItem* cell : Reachable<StartPropItem>()) {
            const cfg::StartItem& offer = ConfigManager::Tab().StartItemConfig[cell->StartItemId()];
            if (offer.ItemId != itemId || offer.ItemCost > gold) continue;
            gold -= offer.ItemCost;
            hands.Tap(cell->Object());
        }
        // Delivers this item's taps before the cells are read afresh for the next one.
        hands.RunFrame();
    }
}

void StartRun(Hands& hands) {
    hands.Click(kStartButton);
    // The popup comes up in place of the run, so after getting energy the start button has to be
    // clicked once more.
    if (IsOpen<EnergyNotEnoughPop>()) {
        GetEnergy(hands);
        hands.Click(kStartButton);
    }
    hands.Await("a run", IsInRun);
}

void GoHome(Hands& hands) {
    // Lifts the finger from the stick before any menu is used; it would otherwise stay down from
    // the run.
    hands.Steer(Vec2(0));
    if (IsOpen<FightWinPanel>()) {
        hands.Click("FightWinPanel/Ani/Button_Exit");
    } else if (IsOpen<FightLosePanel>()) {
        hands.Click("FightLosePanel/Ani/Button_Exit");
    } else {
        hands.Click(kPauseButton);
        hands.Click("AttackSettingPanel/Ani/Button_Quit");
    }
    AwaitMainMenu(hands);
}

void TourRunPopups(Hands& hands) {
    const std::pair<std::string, std::string> visits[] = {
        {"BattleMainPanel/TopBar/Button_TaskDes", "LevelTaskDesPop"},
        {"BattleMainPanel/BottomBar/RoleInfo/Button_RoleIcon", "RoleInfoPanel"},
        {kPauseButton, "AttackSettingPanel"},
    };
    // The HUD alone is not enough: the task popup must have closed too before its buttons are
    // clicked.
    hands.Await("the banner's end", [] { return IsOpen<BattleMainPanel>() && !IsOpen<LevelTaskPop>(); });
    for (const auto& [button, popup] : visits) {
        // Saves the look at the HUD on each round. The popup still gets one, from the Click that
        // closes it.
        hands.ClickAtOnce(button);
        hands.Click(popup + "/Ani/Back/Button_Close2");
    }
}

void TourMenus(Hands& hands) {
    hands.Click(kMenuBar + "Button_SkinShop");
    hands.Click("SkinShopPanel/Panel/Button_Close2");
    hands.Click(kMenuBar + "Button_PresentFlower");
    hands.Click("DeadDayMainPanel/Button_GiveFlower");
    // The flower panel was opened from the memorial, so it is closed first and the memorial after
    // it.
    hands.Click("GiveFlowerPanel/Panel/Button_Close2");
    hands.Click("DeadDayMainPanel/Button_Quit");
    TourRanking(hands);
}
