#pragma once

#include "dungeon/FightTest.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Rect.h"
#include "ui/panels/BattleMainPanel.h"

/// A test of the screens of a run, which reads them as the player does.
class RunScreenTest : public FightTest {
protected:
    static BattleMainPanel& Hud() { return UiObject("BattleMainPanel").Require<BattleMainPanel>(); }
    static engine::SceneObject& OnHud(const std::string& path) { return Hud().Object().Child(path); }

    template <class Panel>
    static bool IsOpen() {
        return engine::PanelManager::Get<Panel>() != nullptr;
    }
    /// What the object's text says, or "" while it is hidden.
    static std::string TextOf(const engine::SceneObject& object) {
        return object.IsActive() ? object.Require<engine::Text>().text : "";
    }
    static std::string SpriteOf(const engine::SceneObject& object) {
        return object.Require<engine::Image>().sprite->Name();
    }

    /// Gives a panel or the cards the time to come in or go out.
    void Settle() { RunFor(0.8); }
};
