#pragma once

#include "app/GameTest.h"
#include "data/progression/UserManager.h"
#include "engine/ui/ListView.h"
#include "ui/common/FlyText.h"
#include "ui/panels/ScreenReading.h"

/// A test of the screens between runs, which gets to them as the player does.
class MenuTest : public GameTest {
protected:
    /// Starts the game, or starts it again, and passes the login.
    void EnterMenu() {
        Restart();
        Tap("LoginPanel/Tran_ButtonList/Button_Start");
    }
    /// Clicks, and gives what opens the time to come in.
    template <class Target>
    void Tap(const Target& target) {
        Click(target);
        RunFor(0.3);
    }
    void TapMenu(const std::string& button) { Tap("MainUIPanel/BottonBar/Horizon/" + button); }

    static std::string TextAt(const std::string& path) { return TextOf(UiObject(path)); }
    /// What the prompt says, or "" while there is none.
    static std::string Prompt() {
        const FlyText* prompt = engine::PanelManager::Get<FlyText>();
        return prompt ? prompt->showText->text : "";
    }
    /// The cell of a list's item, scrolled into view.
    static engine::SceneObject& Cell(const std::string& listPath, int index) {
        auto& list = UiObject(listPath).Require<engine::ListView>();
        list.ScrollTo(index);
        return *engine::Handle<engine::SceneObject>(list.CellAt(index));
    }
    static UserInfo& Wallet() { return *UserManager::Instance().UserInfo; }
};
