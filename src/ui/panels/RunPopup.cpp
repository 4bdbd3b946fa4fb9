#include "ui/panels/RunPopup.h"

#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"

void PausingPopup::OnOpen() {
    DungenoManager::Instance().Dunegno()->Pause();
}

void PausingPopup::OnClose() {
    if (const auto level = DungenoManager::Instance().Dunegno()) level->Resume();
}

void RestartRunOnce() {
    // The button stays up to the end of the frame, and a second click would cost a second energy.
    if (Dunegno::OfScene) DungenoManager::Instance().RestartDungeno();
}
