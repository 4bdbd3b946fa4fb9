/*
 * Passes the object of each "Ore" collider that enters this object's own collider to OreManager's
 * Blast, until the object is destroyed three seconds after Start.
 */
#include "dungeon/map/BoomItemEvent.h"

#include "dungeon/map/OreManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(BoomItemEvent);

namespace {

constexpr float kLifetime = 3;  // seconds

}  // namespace

void BoomItemEvent::Start() {
    Object().Require<Collider>().WhenEntered(
        this, "Ore", [](Collider& ore) { OreManager::Instance->Blast(ore.Object()); });
    Object().DestroyAfter(kLifetime);
}
