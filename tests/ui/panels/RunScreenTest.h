#pragma once

#include "dungeon/FightTest.h"
#include "engine/ui/Rect.h"
#include "ui/panels/BattleMainPanel.h"
#include "ui/panels/ScreenReading.h"

/// A test of the screens of a run, which reads them as the player does.
class RunScreenTest : public FightTest {
protected:
    static BattleMainPanel& Hud() { return UiObject("BattleMainPanel").Require<BattleMainPanel>(); }
    static engine::SceneObject& OnHud(const std::string& path) { return Hud().Object().Child(path); }

    /// Gives a panel or the cards the time to come in or go out.
    void Settle() { RunFor(0.8); }
};
