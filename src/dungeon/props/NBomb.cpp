/*
 * Keeps a register of the monsters inside the trigger and, when the real-time fuse ends, hurts
 * those still in it and destroys the bomb.
 */
#include "dungeon/props/NBomb.h"

#include "dungeon/monsters/AIData.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

ENGINE_COMPONENT(NBomb);

void NBomb::Describe(Fields& fields) {
    fields("bombEffect", bombEffect);
}

void NBomb::Awake() {
    Collider& blast = Object().Require<Collider>();
    blast.WhileInside(this, "Monster", [this](Collider& body) {
        // Called repeatedly while a body stays inside; try_emplace keeps the first entry. The
        // parent is stored because Explode looks for AIData there.
        _harmObj.try_emplace(body.Object().Id(), body.Object().Parent());
    });
    blast.WhenLeft(this, "Monster", [this](Collider& body) { _harmObj.erase(body.Object().Id()); });
}

void NBomb::InitValue(const PropData& propData) {
    _propData = propData;
    const auto explode = [this] { Explode(); };
    After(static_cast<float>(propData.afterTime), explode, Clock::Real);
}

void NBomb::Explode() {
    Instantiate(bombEffect, Object().Parent()).SetPosition(Object().Position());
    Log::Info("对怪物造成{0}伤害", _propData.harmValue);
    for (const auto& [id, object] : _harmObj) {
        // A monster may have gone since it was noted, which leaves its handle empty.
        if (AIData* monster = object ? object->Get<AIData>() : nullptr)
            monster->HurtByProp(_propData.harmValue);
    }
    Object().Destroy();
}
