#include "services/login/StandInLoginPanel.h"

#include "engine/ui/PanelManager.h"
#include "ui/common/UIExtension.h"

using namespace engine;

void StandInLoginPanel::Ask(Owner owner, std::function<void(bool)> answer) {
    PanelManager::Close<StandInLoginPanel>();
    StandInLoginPanel& panel = PanelManager::Open<StandInLoginPanel>(UILayer::PopUp);
    panel.owner_ = owner;
    panel.answer_ = std::move(answer);
}

void StandInLoginPanel::OnInit() {
    BindAnswer("Ani/Button_Confirm", true);
    BindAnswer("Ani/Button_Cancel", false);
}

void StandInLoginPanel::BindAnswer(std::string_view path, bool confirms) {
    UIExtension::AddListener(Object().Child<Button>(path), this, [this, confirms] {
        confirmed_ = confirms;
        CloseSelf();
    });
}

void StandInLoginPanel::OnClose() {
    if (owner_) answer_(confirmed_);
}
