#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

using namespace engine;

namespace {

class PointerTest : public UiTest {
protected:
    PointerTest() {
        button.onClick.Add(button, [this] { ++clicks; });
    }

    const Vec2 kOnButton{540, 960}, kBeside{200, 400};
    SceneObject& screen = Show(R"(
        "/Stick": {"Joystick": {"ring": "Ring", "knob": "Ring/Knob", "radius": 100},
                   "/Ring": {"Rect": {"at": [0, -500], "size": 200}, "/Knob": {"Rect": {"size": 80}}}},
        "/Frame": {"Rect": {"size": 100}, "/Button": {"Rect": {"size": 200}, "Button": {}}},
        "/Caption": {"Text": {"text": "over it"}, "Image": {}},
        "/Popup": {"active": false, "Image": {"blocks": true}, "Group": {}})");
    Button& button = screen.Child<Button>("Frame/Button");
    Joystick& stick = screen.Child<Joystick>("Stick");
    int clicks = 0;
};

TEST_F(PointerTest, AClickBeginsAndEndsOnAnInteractableButton) {
    Press(kOnButton);
    EXPECT_TRUE(button.IsHeld());
    Release(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiSystem::Current().SelectedObject(), &button.Object());

    Press(kOnButton);
    Release(kBeside);
    Press(kBeside);
    Release(kOnButton);
    button.interactable = false;
    ClickAt(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(PointerTest, PopupsMasksAndDisabledCanvasesKeepClicksAway) {
    const UiSystem& ui = UiSystem::Current();
    Press(kOnButton);
    screen.Child("Popup").SetActive(true);
    Release(kOnButton);
    ClickAt(kOnButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui.SelectedObject(), nullptr);

    screen.Child<Group>("Popup").opacity = 0;
    const Vec2 outsideFrame = kOnButton + Vec2(80, 0);
    EXPECT_EQ(ui.ControlAt(outsideFrame), &button);
    screen.Child("Frame").Add<Mask>();
    EXPECT_EQ(ui.ControlAt(outsideFrame), &stick);

    SceneObject& below = Spawn(R"({"Canvas": {"order": -1}, "Button": {}})");
    EXPECT_EQ(ui.ControlAt(kOnButton), &button);
    screen.Require<Canvas>().SetEnabled(false);
    EXPECT_EQ(ui.ObjectAt(kOnButton), &below);
}

TEST_F(PointerTest, LosingTheFocusLetsGoOfEverythingWithoutAClick) {
    Press(kBeside);
    MoveTo(kBeside + Vec2(300, 0));
    Press(kOnButton, 0);
    HoldKey(Key::W);
    ASSERT_NE(stick.Direction(), Vec2(0));

    Send({.type = InputEvent::Type::FocusLost});
    RunFrames();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_FALSE(button.IsHeld());
    EXPECT_FALSE(Input::Current().IsMouseHeld());
    Release(kOnButton, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, OneFingerSteersWhileAnotherClicks) {
    Press(kBeside, 0);
    EXPECT_THAT(CentreOf(screen.Child("Stick/Ring")), IsNear(kBeside, 0.01f));
    MoveTo(kBeside + Vec2(300, 400), 0);
    Press(kOnButton, 1);
    Release(kOnButton, 1);
    Press({900, 100}, 2);  // a second finger on the stick
    Release({900, 100}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0.6f, 0.8f), 0.001f));

    Release(kBeside, 0);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_THAT(CentreOf(screen.Child("Stick/Ring")), IsNear(Vec2(540, 460), 0.01f));

    HoldKey(Key::A);
    HoldKey(Key::Up);
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(-0.707f, 0.707f), 0.001f));
}

TEST_F(PointerTest, AControlThatGoesAwayLosesItsPress) {
    Press(kBeside, 0);
    MoveTo(kOnButton, 0);
    stick.Object().SetActive(false);
    RunFrames();
    stick.Object().SetActive(true);
    EXPECT_EQ(stick.Direction(), Vec2(0));

    Press(kOnButton);
    button.Object().DestroyNow();
    MoveTo(kBeside);
    Release(kOnButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world.FailureCount(), 0);
}

TEST_F(PointerTest, TogglesFlipAndInputFieldsTakeTyping) {
    SceneObject& form = Show(R"(
        "/Box": {"Rect": {"anchor": "Top", "size": 80}, "Toggle": {"mark": "Mark"}, "/Mark": {}},
        "/Name": {"Rect": {"size": 80}, "InputField": {"label": ".", "text": "a"}, "Text": {}})");
    std::vector<std::string> heard;
    form.Child<Toggle>("Box").onValueChanged.Add(form, [&](bool on) { heard.push_back(on ? "on" : "off"); });
    form.Child<InputField>("Name").onEndEdit.Add(form,
                                                 [&](const std::string& text) { heard.push_back(text); });
    EXPECT_FALSE(form.Child("Box/Mark").IsActive());

    const InputEvent typing{.type = InputEvent::Type::Text, .text = "b花"};
    ClickAt(CentreOf(form.Child("Name")));
    Send(typing);
    HoldKey(Key::Backspace);
    ClickAt(CentreOf(form.Child("Box")));
    Send(typing);
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("ab", "on"));
    EXPECT_EQ(form.Child<Text>("Name").text, "ab");
    EXPECT_TRUE(form.Child("Box/Mark").IsActive());
}

}  // namespace
