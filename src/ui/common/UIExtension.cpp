/*
 * Wraps widget setters so that a null handle is logged and the call does nothing more. Each
 * function goes through Exists, or through a function that does, before it touches the widget.
 * Texts in two languages all end in ConfigManager's ChangeLanguage, which gets both versions.
 */
#include "ui/common/UIExtension.h"

#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

// The overloads are chosen by the pointer's type alone, so they work for a null pointer. A new
// widget type passed to Exists needs its own overload.
const char* NullMessage(const Text*) {
    return "text is null";
}
const char* NullMessage(const InputField*) {
    return "inputField is null";
}
const char* NullMessage(const Button*) {
    return "button is null";
}
const char* NullMessage(const Toggle*) {
    return "toggle is null";
}
const char* NullMessage(const Image*) {
    return "iamge is null";
}

template <class T>
bool Exists(Handle<T> widget) {
    if (!widget) Log::Error(NullMessage(widget.Get()));
    return static_cast<bool>(widget);
}

}  // namespace

void UIExtension::SetLanguageText(Handle<Text> text, const std::string& cn, const std::string& en) {
    if (Exists(text)) ConfigManager::Instance().ChangeLanguage(*text, cn, en);
}

void UIExtension::SetLanguageRow(Handle<Text> text, int languageID,
                                 const std::vector<std::string>& arguments) {
    // A missing text stops the test at once, so only that is logged and the id is not looked up.
    // Past this line the row is known to exist.
    if (!Exists(text) || !CheckLanguageID(languageID)) return;
    const cfg::Language& row = ConfigManager::Tab().LanguageConfig[languageID];
    // Both versions are filled in, because the choice of language is made further down.
    SetLanguageText(text, FillPlaceholders(row.LanguageContentCn, arguments),
                    FillPlaceholders(row.LanguageContentEn, arguments));
}

bool UIExtension::CheckLanguageID(int languageID) {
    if (ConfigManager::Tab().LanguageConfig.GetOrDefault(languageID)) return true;
    Log::Error("language表中找不到Id为:{0}的字段", languageID);
    return false;
}

void UIExtension::SetText(Handle<Text> text, const std::string& value) {
    if (Exists(text)) text->SetText(value);
}

void UIExtension::SetText(Handle<InputField> inputField, const std::string& value) {
    if (Exists(inputField)) inputField->SetText(value);
}

void UIExtension::SetFontSize(Handle<Text> text, int size) {
    if (Exists(text)) text->fontSize = static_cast<float>(size);
}

// This overload sets the style and leaves the size alone.
void UIExtension::SetFontSize(Handle<Text> text, FontStyle style) {
    if (Exists(text)) text->style = style;
}

UIExtension::ListenerId UIExtension::AddListener(Handle<Button> button, Owner owner, Action action) {
    if (!Exists(button)) return 0;
    // Clearing first means that setting a button up twice still runs one action per click. It also
    // drops listeners that others added, and their ids no longer name anything here.
    button->onClick.Clear();
    return button->onClick.Add(owner, std::move(action));
}

void UIExtension::RemoveListener(Handle<Button> button, ListenerId listener) {
    if (Exists(button)) button->onClick.Remove(listener);
}

void UIExtension::RemoveAllListener(Handle<Button> button) {
    if (Exists(button)) button->onClick.Clear();
}

UIExtension::ListenerId UIExtension::AddListener(Handle<Toggle> toggle, Owner owner,
                                                 std::function<void(bool)> action) {
    // Unlike the button's version this clears nothing, so calling it twice with the same action
    // runs that action twice per change.
    return Exists(toggle) ? toggle->onValueChanged.Add(owner, std::move(action)) : 0;
}

void UIExtension::RemoveListener(Handle<Toggle> toggle, ListenerId listener) {
    if (Exists(toggle)) toggle->onValueChanged.Remove(listener);
}

void UIExtension::RemoveAllListener(Handle<Toggle> toggle) {
    if (Exists(toggle)) toggle->onValueChanged.Clear();
}

void UIExtension::SetSprite(Handle<Image> image, const std::string& spriteName) {
    if (!Exists(image)) return;
    // An empty name is logged and the image keeps its present sprite.
    if (spriteName.empty()) return Log::Error("图片名为空，请检查配置");
    image->sprite = LoadSprite(spriteName);
}

void UIExtension::SetColor(Handle<Image> image, const Color& color) {
    if (Exists(image)) image->color = color;
}

void UIExtension::SetFillAmount(Handle<Image> image, float amount) {
    if (Exists(image)) image->SetFillAmount(amount);
}
