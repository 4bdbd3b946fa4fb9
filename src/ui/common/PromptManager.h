#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// Shows the floating prompt that closes by itself. Times are seconds of real time.
class PromptManager {
public:
    /// How long a refusal or a confirmation stays.
    static constexpr float kBriefTime = 1.5f;

    static void ShowPrompt(const std::string& text, float time);
    /// An id that the Language table lacks is logged and shows nothing.
    static void ShowPrompt(int languageID, float time) { ShowLanguagePrompt(languageID, {}, time); }
    template <class A>
    static void ShowPrompt(int languageID, const A& argument, float time) {
        ShowLanguagePrompt(languageID, {fmt::format("{}", argument)}, time);
    }
    template <class A, class B>
    static void ShowPrompt(int languageID, const A& first, const B& second, float time) {
        ShowLanguagePrompt(languageID, {fmt::format("{}", first), fmt::format("{}", second)}, time);
    }

    /// As ShowPrompt, among the screens instead of above the pop-ups.
    static void ShowOnCommonLayer(const std::string& text, float time);

private:
    static void ShowLanguagePrompt(int languageID, const std::vector<std::string>& arguments, float time);
};
