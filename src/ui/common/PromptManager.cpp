/*
 * Opens the FlyText panel on the wanted layer and hands it the text and the time. FlyText does the
 * closing, so nothing is kept here.
 */
#include "ui/common/PromptManager.h"

#include "engine/ui/PanelManager.h"
#include "ui/common/FlyText.h"
#include "ui/common/UIExtension.h"

using namespace engine;

namespace {

FlyText& OpenPrompt() {
    return PanelManager::Open<FlyText>(UILayer::PopUp, "FlyText");
}

}  // namespace

void PromptManager::ShowPrompt(const std::string& text, float time) {
    OpenPrompt().SetValue(text, time);
}

void PromptManager::ShowOnCommonLayer(const std::string& text, float time) {
    PanelManager::Open<FlyText>(UILayer::Common).SetValue(text, time);
}

void PromptManager::ShowLanguagePrompt(int languageID, const std::vector<std::string>& arguments,
                                       float time) {
    // The id is checked before the panel opens; otherwise an unknown id would open a prompt
    // without its text.
    if (UIExtension::CheckLanguageID(languageID)) OpenPrompt().SetLanguageRow(languageID, arguments, time);
}
