#pragma once

#include "engine/scene/SceneObject.h"

/// How far from the avatar ordinary monsters appear.
inline constexpr float kWaveDistance = 15;

engine::Vec3 AvatarPosition();

/// A point at that distance from the avatar, in a random direction along the ground.
engine::Vec3 AroundAvatar(float distance);

/// A new monster of that MonsterId on the walkable point nearest to `position`. It starts by itself.
engine::SceneObject& SpawnMonster(int monsterId, const engine::Vec3& position);
