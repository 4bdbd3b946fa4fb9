/*
 * Checks small UI helpers in two settings. The UIExtension tests launch the game and work on
 * single widgets from Make, while the others use UiTest and small object trees or content written
 * as JSON. Calls that must fail are judged by what stays unchanged and by the exact errors they
 * report.
 */
#include "app/GameTest.h"
#include "app/framework/GlobalSetting.h"
#include "engine/content/ContentCheck.h"
#include "engine/ui/UiTest.h"
#include "ui/common/DirectoryHelper.h"
#include "ui/common/LanguageText.h"
#include "ui/common/NullImage.h"
#include "ui/common/TrafficLight.h"
#include "ui/common/UIExtension.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class UIExtensionTest : public GameTest {
protected:
    UIExtensionTest() { Launch(); }

    template <class T>
    static T& Make() {
        return SceneObject::Create().Add<T>();
    }
};

TEST_F(UIExtensionTest, TextsFollowTheLanguageAndSurviveAnUnknownId) {
    Text& text = Make<Text>();
    UIExtension::SetLanguageText(text, 4, 2.5f, "x");
    EXPECT_EQ(text.text, "2.5/x");
    UIExtension::SetLanguageText(text, 5);
    EXPECT_EQ(text.text, "Layer {0}");

    GlobalSetting::Instance().languageType = LanguageType::Chinese;
    UIExtension::SetLanguageText(text, 5, 3);
    // An unknown id logs an error and leaves the earlier text in place.
    UIExtension::SetLanguageText(text, -1);
    EXPECT_EQ(text.text, "第3层");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("language表中找不到Id为:-1的字段"));
}

TEST_F(UIExtensionTest, AButtonsListenerReplacesAndATogglesJoins) {
    Button& button = Make<Button>();
    Toggle& toggle = Make<Toggle>();
    std::string heard;
    UIExtension::AddListener(button, button, [&] { heard += 'a'; });
    UIExtension::AddListener(button, button, [&] { heard += 'b'; });
    const auto first = UIExtension::AddListener(toggle, toggle, [&](bool) { heard += 'c'; });
    UIExtension::AddListener(toggle, toggle, [&](bool) { heard += 'd'; });
    // The click reaches only b, which replaced a. Switching on calls c and d; with c removed,
    // switching off calls d alone, which gives "bcdd".
    button.onClick.Send();
    toggle.SetOn(true);
    UIExtension::RemoveListener(toggle, first);
    toggle.SetOn(false);
    EXPECT_EQ(heard, "bcdd");
}

TEST_F(UIExtensionTest, MissingWidgetsAndSpriteNamesAreLogged) {
    Image& image = Make<Image>();
    UIExtension::SetSprite(image, "Icon_Gold");
    // An empty name logs an error but must not clear the sprite set before.
    UIExtension::SetSprite(image, "");
    EXPECT_NE(image.sprite, nullptr);

    UIExtension::SetSprite(nullptr, "Icon_Gold");
    UIExtension::SetText(Handle<Text>(), 7);
    UIExtension::SetText(Handle<InputField>(), "");
    UIExtension::RemoveAllListener(Handle<Button>());
    UIExtension::RemoveAllListener(Handle<Toggle>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("图片名为空，请检查配置", "iamge is null", "text is null",
                                              "inputField is null", "button is null", "toggle is null"));
}

using WidgetUtilitiesTest = UiTest;

TEST_F(WidgetUtilitiesTest, ATrafficLightShowsOneChild) {
    SceneObject& object = Spawn(R"({"TrafficLight": {}, "/A": {"active": false}, "/B": {}, "/C": {}})");
    TrafficLight& light = object.Require<TrafficLight>();
    const auto shown = [&] {
        std::string names;
        for (const SceneObject* child : object.Children()) names += child->IsActive() ? child->Name() : "";
        return names;
    };
    // The light starts with child 0: A is shown though the JSON makes it inactive, and B and C are
    // hidden.
    EXPECT_EQ(shown(), "A");
    // Id 2 shows C, and repeating it changes nothing. No child has index 3 or -1 at this point, so
    // C stays, and D, which then takes index 3, must not appear.
    for (int id : {2, 2, 3, -1}) light.SetId(id);
    SceneObject::Create("D", &object);
    EXPECT_EQ(shown(), "C");

    object.Child("D").DestroyNow();
    object.Child("C").DestroyNow();
    // The child shown last no longer exists, which a change of id must withstand.
    light.SetId(1);
    EXPECT_EQ(shown(), "B");
}

TEST_F(WidgetUtilitiesTest, ChildrenAreFoundDirectlyBeforeDepthFirst) {
    SceneObject& root =
        Show(R"("/A": {"/X": {}, "/B": {"/Y": {"NullImage": {}}}}, "/X": {}, "/C": {"/Y": {}})");
    // A depth-first search would meet A/X first, but the direct child wins.
    EXPECT_EQ(DirectoryHelper::FindTheChildNode(root, "X"), root.Find("X"));
    EXPECT_EQ(DirectoryHelper::AddChildNodeCompnent<NullImage>(root, "Z"), nullptr);

    // No direct child is named Y, so the search goes down and meets A/B/Y before C/Y. That one has
    // a NullImage already, and after a frame the returned one must be the only one.
    NullImage* added = DirectoryHelper::AddChildNodeCompnent<NullImage>(root, "Y");
    RunFrames();
    EXPECT_THAT(root.GetAllInChildren<NullImage>(), ElementsAre(added));
    EXPECT_EQ(UiSystem::Current().ObjectAt({1, 1}), root.Find("A/B/Y"));
}

TEST_F(WidgetUtilitiesTest, ACaptionWithoutARowIsRefusedWhenPacking) {
    content.Put("tables/languageconfig.json",
                R"([{"LanguageId": 1, "LanguageContentCn": "", "LanguageContentEn": ""}])");
    // Row 1 exists, and its empty texts are no fault. Id 2 has no row and is reported even though
    // its object is inactive.
    content.Put("layouts/Sign.json", R"({"Text": {}, "LanguageText": {"id": 1},
        "/Hidden": {"active": false, "Text": {}, "LanguageText": {"id": 2}}})");
    std::vector<std::string> faults;
    ContentCheck check{content, content, faults};
    CheckCaptionIds(check);
    EXPECT_THAT(faults, ElementsAre("layouts/Sign.json: Sign/Hidden: the Language table has no id 2"));
}

}  // namespace
