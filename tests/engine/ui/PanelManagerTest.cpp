/*
 * Checks how panels are opened, found again, stacked and closed. The loader hands out a layout
 * with a share of the fixture's lease, so the lease's use count tells whether a panel still holds
 * on to its layout. Panels record their hooks in one static list, which the fixture clears before
 * each test.
 */
#include "engine/ui/PanelManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

// Outside a namespace, since a class's name is its layout's.
class NotedPanel : public Panel {
public:
    static inline std::vector<std::string> hooks;
    Handle<Button> button;

private:
    void OnInit() override {
        // Recorded before Bind, so an opening that fails there still leaves "init" in the list.
        hooks.push_back("init");
        Bind(button, "Button");
    }
    void OnOpen() override { hooks.push_back("open"); }
    void OnClose() override { hooks.push_back("close"); }
};

namespace {

// Each number makes a distinct panel type, which lets several be open at once, as there is one
// instance per type. They need the layout's name spelled out.
template <int>
class OtherPanel : public NotedPanel {};

class PanelManagerTest : public UiTest {
protected:
    PanelManagerTest() {
        NotedPanel::hooks.clear();
        content.Put("layouts/NotedPanel.json", R"({"/Button": {"Button": {}}})");
        content.Put("layouts/Bare.json", "{}");
        PanelManager::SetLoader([this](const std::string& name) {
            return PanelManager::Layout{content.Find<Template>(name), lease};
        });
    }

    static Control* Topmost() { return UiSystem::Current().ControlAt({5, 5}); }

    // A count of 1 means that only the fixture holds it.
    std::shared_ptr<int> lease = std::make_shared<int>();
};

TEST_F(PanelManagerTest, KeepsOneInstanceAcrossScenesUntilItCloses) {
    content.Put("scenes/Next.json", "{}");
    const Handle<NotedPanel> panel = PanelManager::Open<NotedPanel>();
    world.LoadScene("Next");
    RunFrames();
    // The panel is already open, so it is returned as it is: it stays in "Common" despite the
    // other layer, though its open hook runs again.
    EXPECT_EQ(&PanelManager::Open<NotedPanel>(UILayer::PopUp), panel.Get());
    EXPECT_EQ(panel->Object().Parent()->Name(), "Common");
    EXPECT_EQ(lease.use_count(), 2);

    panel->CloseSelf();
    // The second call does nothing, as the single "close" below shows.
    panel->CloseSelf();
    EXPECT_EQ(PanelManager::Get<NotedPanel>(), nullptr);
    EXPECT_EQ(Topmost(), nullptr);
    EXPECT_EQ(lease.use_count(), 1);
    EXPECT_NE(&PanelManager::Open<NotedPanel>(), panel.Get());
    EXPECT_THAT(NotedPanel::hooks, ElementsAre("init", "open", "open", "close", "init", "open"));
}

TEST_F(PanelManagerTest, PopUpsLieAboveEvenLaterScreens) {
    const NotedPanel& popup = PanelManager::Open<OtherPanel<1>>(UILayer::PopUp, "NotedPanel");
    PanelManager::Open<NotedPanel>();
    const NotedPanel& later = PanelManager::Open<OtherPanel<2>>(UILayer::Common, "NotedPanel");
    // The pop-up was opened first, so its layer and not the order puts it on top. Within a layer
    // the later panel wins, as the next check shows.
    EXPECT_EQ(Topmost(), popup.button.Get());
    PanelManager::Close<OtherPanel<1>>();
    EXPECT_EQ(Topmost(), later.button.Get());
    PanelManager::CloseAll();
    EXPECT_EQ(Topmost(), nullptr);
}

TEST_F(PanelManagerTest, AFailedOpeningLeavesNothingBehind) {
    EXPECT_THROW(PanelManager::Open<NotedPanel>(UILayer::Common, "Absent"), ContentError);
    // This layout loads but has no "Button", so Bind fails after the panel has been created, and
    // the panel has to be removed again. No "close" is recorded, since it was not opened.
    EXPECT_THROW(PanelManager::Open<NotedPanel>(UILayer::Common, "Bare"), std::runtime_error);
    EXPECT_EQ(PanelManager::Get<NotedPanel>(), nullptr);
    EXPECT_TRUE(PanelManager::Root().Child("Common").Children().empty());
    EXPECT_EQ(lease.use_count(), 1);
    EXPECT_THAT(NotedPanel::hooks, ElementsAre("init"));
}

}  // namespace
