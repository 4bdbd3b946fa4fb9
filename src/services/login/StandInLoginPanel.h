#pragma once

#include <functional>

#include "engine/ui/Panel.h"

/// The dialog that the stand-in login shows: confirm or cancel.
class StandInLoginPanel : public engine::Panel {
public:
    /// Answers once. A dialog that something else closes, such as a scene change, counts as cancelled.
    static void Ask(engine::Owner owner, std::function<void(bool confirmed)> answer);

private:
    void OnInit() override;
    void OnClose() override;

    void BindAnswer(std::string_view path, bool confirms);

    engine::Owner owner_;
    std::function<void(bool)> answer_;
    bool confirmed_ = false;
};
