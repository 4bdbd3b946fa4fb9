#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

struct CommonConfirmData {};

/// The hot update's one dialog: a title, a text and two buttons.
class CommonConfirm : public engine::Panel {
public:
    static constexpr const char* NAME = "CommonConfirm";

    engine::Handle<engine::Text> Title, HotFixDesText;
    engine::Handle<engine::Button> ConfirmBtn, CancleBtn;

    /// Hides the dialog unless it has been shown already.
    void OnInit() override;

    /// Replaces the last call's actions. Cancelling hides the dialog. Confirming leaves it, with that
    /// button greyed until the next Show, so that one question starts one piece of work.
    void Show(std::string title, std::string str, engine::Action confirmAction, engine::Action cancleAction);
    void Hide() { Object().SetActive(false); }
    bool AwaitsAnswer() const { return Object().IsActive() && ConfirmBtn->interactable; }

    void SetCaptions(std::string confirm, std::string cancel);

    void Describe(engine::Fields& fields) override;

private:
    bool shown_ = false;
};
