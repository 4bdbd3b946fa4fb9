#pragma once

namespace engine {
struct ContentCheck;
}

// What `pack` demands of the tables. A fault names the file and the row.

/// The tables load, every layer has a level, every id that a table or the code names has its row, and
/// no wave, drop or volley is so large that it would freeze the game.
void CheckTables(engine::ContentCheck& check);

/// Each level's map names known ids, can be started and finished, and is covered by its floor.
void CheckMaps(engine::ContentCheck& check);

/// Every template, sprite and clip that a table names exists.
void CheckTableAssets(engine::ContentCheck& check);
