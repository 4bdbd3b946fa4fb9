#include "ui/panels/RunPopup.h"

#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "ui/common/UIExtension.h"

void RunPopup::OnInit() {
    Bind(Button_Close, "Button_Close");
    Bind(Button_Close2, "Ani/Back/Button_Close2");
    UIExtension::AddListener(Button_Close, this, [this] { Dismiss(); });
    UIExtension::AddListener(Button_Close2, this, [this] { Dismiss(); });
}

void PausingPopup::OnOpen() {
    DungenoManager::Instance().Dunegno()->Pause();
}

void PausingPopup::OnClose() {
    if (const auto level = DungenoManager::Instance().Dunegno()) level->Resume();
}
