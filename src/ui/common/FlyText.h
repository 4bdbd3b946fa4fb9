#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

/// The floating prompt: one text that closes by itself. Times are seconds of real time.
class FlyText : public engine::Panel {
public:
    engine::Handle<engine::Text> showText;

    void SetValue(const std::string& text, float time);
    void SetLanguageValue(int languageID, float time) { SetLanguageRow(languageID, {}, time); }
    template <class A>
    void SetLanguageValue(int languageID, const A& argument, float time) {
        SetLanguageRow(languageID, {fmt::format("{}", argument)}, time);
    }
    template <class A, class B>
    void SetLanguageValue(int languageID, const A& first, const B& second, float time) {
        SetLanguageRow(languageID, {fmt::format("{}", first), fmt::format("{}", second)}, time);
    }
    void SetLanguageRow(int languageID, const std::vector<std::string>& arguments, float time);

    /// Closes the prompt that long after it first appeared: a later text does not restart the wait.
    void StartTimer(float time);

    void Describe(engine::Fields& fields) override;

private:
    void OnClose() override { _timer.Cancel(); }

    engine::Timer _timer;
};
