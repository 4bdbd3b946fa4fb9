#pragma once

class Report;

// Each adds its rows to the report, and throws when the game did not do what the rows claim.

/// The stress scene without drawing: its mean frame, twice the monsters and its slowest frames.
void MeasureStress(Report& report);
/// A drawn frame of an ordinary run, and the stress scene's draw calls.
void MeasureDrawing(Report& report);
/// The test player's memory over thirty runs.
void MeasureMemory(Report& report);
/// The waits for the login screen and for a dungeon, each in a new process.
void MeasureLoading(Report& report);

/// The option that makes this program one of MeasureLoading's processes.
inline constexpr const char* kLoadOnceOption = "--load-once";
/// That process's work. It prints WallClock at the login screen, and the dungeon's milliseconds.
void LoadOnce();
