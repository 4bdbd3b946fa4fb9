#pragma once

namespace engine {
struct ContentCheck;
}

// What `pack` demands of the tables. A fault names the file and the row.

/// The tables load, every layer has a level, and every id that a table or the code names has its row.
void CheckTables(engine::ContentCheck& check);

/// Each level's map names known ids, can be started and finished, and is covered by its floor.
void CheckMaps(engine::ContentCheck& check);

/// Every template, sprite and clip that a table names exists.
void CheckTableAssets(engine::ContentCheck& check);
