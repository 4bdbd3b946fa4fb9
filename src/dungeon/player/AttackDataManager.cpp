/*
 * Builds a new stats object from the config at each reset.
 */
#include "dungeon/player/AttackDataManager.h"

#include "data/config/ConfigManager.h"

void AttackDataManager::ResetPlayerProperty() {
    playerProperty = std::make_shared<PlayerProperty>(ConfigManager::Instance().GetPlayerProperty());
}
