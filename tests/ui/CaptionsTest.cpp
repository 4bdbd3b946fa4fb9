/*
 * Tries the captions of all layouts in a restarted game, once per language, and checks that each
 * text fits its space. Each layout is built under the parent of LoginPanel, measured, and
 * destroyed before the next. A text is checked first with what the layout holds, then with each
 * Language row that RowsOf finds for it.
 */
#include "app/GameTest.h"
#include "assets/ResLoaderManager.h"
#include "engine/content/ContentFolder.h"
#include "engine/scene/TemplateBuilder.h"
#include "ui/common/LanguageText.h"
#include "ui/common/NameLabel.h"
#include "ui/common/UIExtension.h"

using namespace engine;

namespace {

using CaptionsTest = GameTest;

/// The Language rows that the layout itself gives to that text.
std::vector<int> RowsOf(const Text& text) {
    std::vector<int> rows;
    if (const auto* caption = text.Object().Get<LanguageText>()) rows.push_back(caption->id);
    if (const auto* label = text.Object().Get<NameLabel>()) {
        // A label's rows follow one another in the table: a firstRow of 10 and three ids give 10,
        // 11 and 12.
        for (int index = 0; index < std::ssize(label->ids); ++index) rows.push_back(label->firstRow + index);
    }
    return rows;
}

/// Returns how many captions it has tried. The layout stays asleep, since a panel may need a run.
int ExpectCaptionsFit(const Template& layout, SceneObject& screen) {
    SceneObject& root = TemplateBuilder::BuildAsleep(layout.Root(), World::Current().Assets(), &screen);
    int tried = 0;
    for (Text* text : root.GetAllInChildren<Text>(/*inactiveToo=*/true)) {
        EXPECT_TRUE(text->Layout().fits) << text->Where() << ": " << text->text;
        for (const int row : RowsOf(*text)) {
            UIExtension::SetLanguageText(text, row);
            EXPECT_TRUE(text->Layout().fits) << text->Where() << ": " << text->text;
            ++tried;
        }
    }
    root.DestroyNow();
    return tried;
}

TEST_F(CaptionsTest, EveryFixedCaptionFitsInBothLanguages) {
    const ContentFolder content(SourcePath("content"));
    for (const char* language : {"Chinese", "English"}) {
        // Doubled braces are fmt's escape for single ones, which the JSON needs.
        settings = fmt::format(R"({{"languageType": "{}"}})", language);
        Restart();
        SceneObject& screen = *UiObject("LoginPanel").Parent();
        int tried = 0;
        for (const auto& [key, source] : content.Sources()) {
            if (!source.file.starts_with("layouts/")) continue;
            const Ref<Template> layout = LoadAsset<Template>(source.name);
            ASSERT_TRUE(layout) << source.file;
            tried += ExpectCaptionsFit(*layout, screen);
        }
        // Without this the test would pass if no caption were found at all.
        EXPECT_GT(tried, 0);
    }
}

}  // namespace
