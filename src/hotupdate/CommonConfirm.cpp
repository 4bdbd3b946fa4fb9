/*
 * Runs a dialog that is used again for one question after another: each Show puts in new texts and
 * new actions and wakes the confirm button that the last answer greyed.
 */
#include "hotupdate/CommonConfirm.h"

#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(CommonConfirm);

void CommonConfirm::Describe(Fields& fields) {
    fields.Require("Title", Title);
    fields.Require("HotFixDesText", HotFixDesText);
    fields.Require("ConfirmBtn", ConfirmBtn);
    fields.Require("CancleBtn", CancleBtn);
}

void CommonConfirm::OnInit() {
    // Show may come before this call, and hiding then would swallow its question.
    if (!shown_) Hide();
}

void CommonConfirm::SetCaptions(std::string confirm, std::string cancel) {
    ConfirmBtn->Object().Child<Text>("Caption").SetText(std::move(confirm));
    CancleBtn->Object().Child<Text>("Caption").SetText(std::move(cancel));
}

void CommonConfirm::Show(std::string title, std::string str, Action confirmAction, Action cancleAction) {
    shown_ = true;
    Object().SetActive(true);
    Title->SetText(std::move(title));
    HotFixDesText->SetText(std::move(str));
    ConfirmBtn->interactable = true;
    UIExtension::AddListener(ConfirmBtn, this, [this, confirmAction] {
        // Greyed before the action runs, since the action may call Show for the next question,
        // whose button has to stay usable.
        ConfirmBtn->interactable = false;
        confirmAction();
    });
    UIExtension::AddListener(CancleBtn, this, [this, cancleAction] {
        cancleAction();
        Hide();
    });
}
