/*
 * Pauses the run when such a popup opens and resumes it on closing.
 */
#include "ui/panels/RunPopup.h"

#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"

void PausingPopup::OnOpen() {
    DungenoManager::Instance().Dunegno()->Pause();
}

void PausingPopup::OnClose() {
    // The level may be gone by now, and then there is nothing to resume.
    if (const auto level = DungenoManager::Instance().Dunegno()) level->Resume();
}
