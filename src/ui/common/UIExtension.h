#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

/// Setters for widgets that log a missing widget instead of failing.
class UIExtension {
public:
    template <class T>
    using Handle = engine::Handle<T>;
    /// Names a listener for RemoveListener; 0 is none.
    using ListenerId = int;

    /// Shows the one of the two that is in the game's language.
    static void SetLanguageText(Handle<engine::Text> text, const std::string& cn, const std::string& en);
    /// Shows a row of the Language table with {0} and {1} filled in. An unknown id is logged.
    template <class... Arguments>
    static void SetLanguageText(Handle<engine::Text> text, int languageID, const Arguments&... arguments) {
        SetLanguageRow(text, languageID, {fmt::format("{}", arguments)...});
    }
    static void SetLanguageRow(Handle<engine::Text> text, int languageID,
                               const std::vector<std::string>& arguments);
    /// Whether the Language table holds the id; logs it when not.
    static bool CheckLanguageID(int languageID);

    static void SetText(Handle<engine::Text> text, const std::string& value);
    template <class T>
    static void SetText(Handle<engine::Text> text, const T& value) {
        SetText(text, fmt::format("{}", value));
    }
    static void SetText(Handle<engine::InputField> inputField, const std::string& value);
    static void SetFontSize(Handle<engine::Text> text, int size);
    static void SetFontSize(Handle<engine::Text> text, engine::FontStyle style);

    /// Replaces the button's listeners.
    static ListenerId AddListener(Handle<engine::Button> button, engine::Owner owner, engine::Action action);
    static void RemoveListener(Handle<engine::Button> button, ListenerId listener);
    static void RemoveAllListener(Handle<engine::Button> button);
    /// Joins the toggle's listeners.
    static ListenerId AddListener(Handle<engine::Toggle> toggle, engine::Owner owner,
                                  std::function<void(bool)> action);
    static void RemoveListener(Handle<engine::Toggle> toggle, ListenerId listener);
    static void RemoveAllListener(Handle<engine::Toggle> toggle);

    /// Loads the sprite through the game-wide loader.
    static void SetSprite(Handle<engine::Image> image, const std::string& spriteName);
    static void SetColor(Handle<engine::Image> image, const engine::Color& color);
    static void SetFillAmount(Handle<engine::Image> image, float amount);
};
