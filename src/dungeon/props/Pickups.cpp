/*
 * Gives the gains of caught pickups: currency and flowers go to the dungeon state, and energy goes
 * to the player's stats with an event. Growth and combat props are only registered here, as their
 * own PropFunction does nothing.
 */
#include "dungeon/props/Pickups.h"

#include "app/framework/EventMgr.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "dungeon/player/AttackDataManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/state/Dunegno.h"
#include "engine/scene/ComponentType.h"

ENGINE_COMPONENT(CurrencyProp);
ENGINE_COMPONENT(ExperienceProp);
ENGINE_COMPONENT(CollectProp);
ENGINE_COMPONENT(GrowthProp);
ENGINE_COMPONENT(CombatProp);

namespace {

void GainEnergy(int amount) {
    AttackDataManager::Instance().playerProperty->Energy += amount;
    EventMgr::SendEvent(EventEnum::RoleEnergyChange);
}

}  // namespace

void CurrencyProp::PropFunction() {
    switch (kind) {
        case CurrencyPropType::Gem:
            Dunegno::OfScene->AddDiamond(SysDefine::NUM_PICK_DIAMOND);
            // _target is what the pickup flew to and must carry a PlayerMove. BeCaught clears it
            // only after PickUpProp.
            return _target->Require<PlayerMove>().ShowOreDiamond();
        case CurrencyPropType::Coin:
            Dunegno::OfScene->AddGlod(SysDefine::NUM_PICK_GLOD);
            return _target->Require<PlayerMove>().ShowOreGrid();
    }
}

void ExperienceProp::PropFunction() {
    switch (kind) {
        case ExperiencePropType::SmallEnergyBall: return GainEnergy(SysDefine::NUM_PICK_SMALL_ENERGY);
        case ExperiencePropType::BigEnergyBall: return GainEnergy(SysDefine::NUM_PICK_BIG_ENERGY);
    }
}

void CollectProp::PropFunction() {
    // A range check, so the flower ids must lie together between these two.
    if (kind < CollectPropType::LycorisRadiata || kind > CollectPropType::Marigold) return;
    Dunegno::OfScene->AddFlower(PropType(), 1);
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_PICKUP);
}
