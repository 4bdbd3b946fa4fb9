/*
 * Fills fixed captions from the Language table when they awake, and checks ahead of that, over all
 * templates and scenes, that their ids exist. The check parses the table from the assets under
 * test and does not go through ConfigManager.
 */
#include "ui/common/LanguageText.h"

#include "data/config/Tables.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/TemplateBuilder.h"
#include "ui/common/UIExtension.h"

using namespace engine;

void CheckCaptionIds(ContentCheck& check) {
    const auto file = check.assets.Find<TextAsset>("languageconfig");
    if (!file) return;  // for the tables' own check to report
    const cfg::LanguageConfig table(cfg::Document(file->Name(), file->text));
    for (const auto& [key, source] : check.folder.Sources()) {
        if (key.first != Template::kKind && key.first != Scene::kKind) continue;
        // Scenes are cast to Template too, so the filter above may let through only kinds that are
        // stored as that type.
        const auto tree =
            std::static_pointer_cast<const Template>(check.assets.FindAsset(key.first, key.second));
        SceneObject& root = TemplateBuilder::BuildAsleep(tree->Root(), check.assets);
        // Inactive objects count as well, since a caption may be hidden at first and shown later.
        for (const LanguageText* caption : root.GetAllInChildren<LanguageText>(/*inactiveToo=*/true)) {
            if (table.GetOrDefault(caption->id)) continue;
            check.Report(source.file + ": " + caption->Object().Path(),
                         fmt::format("the Language table has no id {}", caption->id));
        }
        // Each tree is destroyed before the next is built, so they do not pile up during the
        // check.
        root.DestroyNow();
    }
}

ENGINE_COMPONENT(LanguageText);
ENGINE_CONTENT_CHECK(CheckCaptionIds);

void LanguageText::Describe(Fields& fields) {
    fields.Require("id", id);
    if (!Object().Get<Text>()) fields.Fail("the object needs a Text");
}

void LanguageText::Awake() {
    UIExtension::SetLanguageText(Object().Get<Text>(), id);
}
