/*
 * Words the running level's task from the config tables; a level must be running, since its id is
 * the key.
 */
#include "ui/panels/TaskBrief.h"

#include <fmt/core.h>

#include "data/config/ConfigManager.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"

TaskBrief TaskBrief::OfRunningLevel() {
    const DungenoManager& dungeon = DungenoManager::Instance();
    const cfg::Level& level = ConfigManager::Tab().LevelConfig[dungeon.Dunegno()->DungenoId];
    // LevelTask is the item id of the flower to collect.
    const cfg::Item& flower = ConfigManager::Tab().ItemConfig[level.LevelTask];
    // On level 3 the layer reads 第3关. The task joins description, amount and 个 without spaces.
    return {.layer = fmt::format("第{0}关", dungeon.CurLevel()),
            .task = fmt::format("{0}{1}个", level.LevelTaskDesCn, level.LevelTaskAmount),
            .flowerIcon = flower.ItemIcon,
            .flowerDescription = flower.ItemDes};
}
