/*
 * Fires volleys of WeaponWay bullets from just above the avatar's position. Each volley first
 * lists the living monsters in range, then aims bullet by bullet: at those targets if there are
 * any, otherwise along a fan of markers that hang below the avatar. MountWeapon has to run before
 * the first volley, since it loads the bullet and builds the fan.
 */
#include <algorithm>

#include "assets/ResLoaderManager.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/monsters/Spawning.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/run/Bullet.h"
#include "dungeon/run/TimeBlow.h"
#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace {

constexpr float kRange = 10;
constexpr float kMuzzleHeight = 1;
constexpr float kFullSize = 10000;  // the WeaponModelSize of scale 1

// The markers cover half a turn; bullets fly the other half by going backwards along them.
constexpr int kMarkerCount = 18;
constexpr float kMarkerSpacing = 10;  // degrees

// What makes a bullet's `endPos`.
constexpr float kOvershoot = 2;
constexpr float kFanLength = 15;

}  // namespace

void TimeBlow::MountWeapon() {
    bullet = LoadAsset<Template>("Bullet");
    SceneObject& root = SceneObject::Create("Weapon", &PlayerMove::Instance->Object());
    for (int i = 0; i < kMarkerCount; ++i) {
        SceneObject& marker = SceneObject::Create("Marker", &root);
        marker.SetLocalRotation(AngleAxis(static_cast<float>(i) * kMarkerSpacing, kUp));
        fowordList.emplace_back(marker);
    }
}

float TimeBlow::VolleyWait() const {
    // WeaponSpeed is in volleys a minute: 120 gives a wait of half a second. Anything below 1
    // counts as 1, which rules out a division by zero and limits the wait to 60 seconds.
    return 60.0f / static_cast<float>(std::max(weaponProperty.WeaponSpeed, 1));
}

void TimeBlow::FireVolley() {
    const Vec3 from = AvatarPosition();
    FindTargets(from);
    for (int i = 0; i < weaponProperty.WeaponWay; ++i) {
        SceneObject& shot = Instantiate(bullet, from + kUp * kMuzzleHeight);
        shot.SetName("0");
        shot.SetLocalScale(Vec3(static_cast<float>(weaponProperty.WeaponModelSize) / kFullSize));
        shot.Add<Bullet>().endPos = Aim(i, from);
    }
}

void TimeBlow::FindTargets(const Vec3& from) {
    triggerList.clear();
    for (const Handle<AIData>& monster : AIManager::Instance->AIList) {
        if (monster && monster->HasLife() && glm::distance(monster->Position(), from) <= kRange) {
            triggerList.emplace_back(monster->agent->Object());
        }
    }
}

Vec3 TimeBlow::Aim(size_t index, const Vec3& from) const {
    if (!triggerList.empty()) {
        // Bullets left over all go for the first target: with 3 targets and 5 bullets, indexes 3
        // and 4 take target 0. Doubling the offset makes endPos reach beyond the target.
        return kOvershoot * (triggerList[index < triggerList.size() ? index : 0]->Position() - from);
    }
    // Index 20 gives marker 2 backwards, which is 200 degrees; index 36 starts the circle again at
    // marker 0.
    const bool backwards = index / kMarkerCount % 2 == 1;
    return fowordList[index % kMarkerCount]->Forward() * (backwards ? -kFanLength : kFanLength);
}
