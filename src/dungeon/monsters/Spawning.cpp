/*
 * Finds positions relative to the avatar and creates monsters, which needs PlayerMove::Instance
 * for the first and MapCreate::Instance for the second.
 */
#include "dungeon/monsters/Spawning.h"

#include <cmath>

#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/player/PlayerMove.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

using namespace engine;

Vec3 AvatarPosition() {
    return PlayerMove::Instance->Object().Position();
}

Vec3 AroundAvatar(float distance) {
    // At distance 15, an angle of 90 degrees gives an offset of about (0, 0, 15).
    const float angle = glm::radians(Random().Range(0.0f, 360.0f));
    return AvatarPosition() + distance * Vec3(std::cos(angle), 0, std::sin(angle));
}

SceneObject& SpawnMonster(int monsterId, const Vec3& position) {
    const auto model = LoadAsset<Template>(ConfigManager::Tab().MonsterConfig[monsterId].MonsterModel);
    // With no walkable point to be found, the monster appears at the position asked for.
    return Instantiate(model, MapCreate::Instance->meshSurface->NearestPoint(position).value_or(position));
}
