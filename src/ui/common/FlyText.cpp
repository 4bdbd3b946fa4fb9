/*
 * Sets the prompt's text and runs the timer that closes it. Both setters end in StartTimer.
 */
#include "ui/common/FlyText.h"

#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(FlyText);

void FlyText::Describe(Fields& fields) {
    fields.Require("showText", showText);
}

void FlyText::SetValue(const std::string& text, float time) {
    UIExtension::SetText(showText, text);
    StartTimer(time);
}

void FlyText::SetLanguageRow(int languageID, const std::vector<std::string>& arguments, float time) {
    UIExtension::SetLanguageRow(showText, languageID, arguments);
    StartTimer(time);
}

void FlyText::StartTimer(float time) {
    // Only the length changes, not the start: a 1.5 s text set 1 s into a 1.5 s prompt closes 0.5
    // s later.
    if (_timer.IsRunning()) return _timer.SetDuration(time);
    const auto close = [this] { CloseSelf(); };
    _timer = After(time, close, Clock::Real);
}
