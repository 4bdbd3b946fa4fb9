/*
 * Opens prompts in a launched game and looks at the resulting panel. PanelManager yields the
 * FlyText, or null when the prompt is closed, and Shown reads its text. Time passes as the tests
 * run frames, so the moment of closing can be pinned down between two runs.
 */
#include "app/GameTest.h"
#include "app/procedures/SceneMgr.h"
#include "engine/content/ContentFolder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiSystem.h"
#include "ui/common/FlyText.h"
#include "ui/common/PromptManager.h"

using namespace engine;

namespace {

class PromptTest : public GameTest {
protected:
    PromptTest() { Launch(); }

    /// Empty while the prompt is closed.
    static std::string Shown() {
        const FlyText* prompt = PanelManager::Get<FlyText>();
        return prompt ? prompt->showText->text : "";
    }
};

TEST_F(PromptTest, ClosesInRealTimeCountedFromItsFirstText) {
    Time::SetScale(0);
    PromptManager::ShowPrompt("first", 1.5f);
    RunFor(1);
    PromptManager::ShowPrompt(5, 3, 1.5f);
    // This ends 1.4 s after the first text. The next 0.2 s pass its limit of 1.5 s, though the
    // second text is then only 0.6 s old.
    RunFor(0.4);
    EXPECT_EQ(Shown(), "Layer 3");
    RunFor(0.2);
    EXPECT_EQ(Shown(), "");

    PromptManager::ShowOnCommonLayer("warning", 5);
    RunFor(3);
    // The prompt has been open for 3 s, past the new limit of 1.5 s, so one frame closes it.
    PromptManager::ShowPrompt("late", 1.5f);
    EXPECT_EQ(PanelManager::Get<FlyText>()->Object().Parent()->Name(), "Common");
    RunFrames();
    EXPECT_EQ(Shown(), "");
}

TEST_F(PromptTest, LetsClicksThrough) {
    PromptManager::ShowPrompt("here", 1.5f);
    const Vec2 onIt = ScreenArea(PanelManager::Get<FlyText>()->showText->Object()).Centre();
    const SceneObject* hit = UiSystem::Current().ObjectAt(onIt);
    EXPECT_FALSE(hit && hit->GetInParents<FlyText>());
}

TEST_F(PromptTest, GoesWithTheSceneAndTakesItsTimerAlong) {
    ContentFolder content(SourcePath("content"));
    content.Put("scenes/Empty.json", "{}");
    World::Current().SetAssets(content);
    World::Current().SetSceneList({"Empty"});

    PromptManager::ShowPrompt("old", 1);
    SceneMgr::LoadScene(SceneName::Start, [] {
        EXPECT_EQ(Shown(), "");
        PromptManager::ShowPrompt("new", 2);
    });
    // The old prompt's 1 s runs out in this time, while the new one has 2 s.
    RunFor(1.5);
    EXPECT_EQ(Shown(), "new");
    Quit();
}

TEST_F(PromptTest, AnUnknownIdShowsNothing) {
    PromptManager::ShowPrompt(9999, 1.5f);
    EXPECT_EQ(PanelManager::Get<FlyText>(), nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("language表中找不到Id为:9999的字段"));
}

}  // namespace
