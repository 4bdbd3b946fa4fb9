#pragma once

class Hands;

// The test player's ways through the screens. Each throws when the game does not lead on.

/// Confirms the updater's questions, if the launch has any, and throws at its error dialogs.
void PassHotUpdate(Hands& hands);
/// From the login panel, in whatever state, to the main menu.
void LogIn(Hands& hands);
/// Picks what the gold pays for.
void PickStartProps(Hands& hands);
/// From the main menu into a run. Missing energy is bought, or earned with a video.
void StartRun(Hands& hands);
/// From a run, ended or not, to the main menu.
void GoHome(Hands& hands);

/// Opens and closes the task, the role's stats and the pause menu, all before the miner lands.
void TourRunPopups(Hands& hands);
/// Visits the shop, the memorial and the ranking, where it joins a region. It spends nothing.
void TourMenus(Hands& hands);
