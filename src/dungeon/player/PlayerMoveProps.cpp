#include "app/framework/EventMgr.h"
#include "app/framework/ItemKinds.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/state/PropManager.h"

namespace {

void PlayGrowthSound() {
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_PICKUP);
}

}  // namespace

void PlayerMove::UseInitProp() {
    PropManager& props = PropManager::Instance();
    std::vector<int>& queue = props.InitPropList;
    while (!queue.empty()) {
        const int id = queue.back();
        if (PropManager::IsHeldKind(id)) {
            props.AddProp(id);
        } else {
            UseProp({id});
        }
        queue.pop_back();
    }
}

void PlayerMove::UseProp(const Arguments& objs) {
    const int id = std::any_cast<int>(objs.at(0));
    switch (static_cast<GrowthPropType>(id)) {
        case GrowthPropType::AttackSpeed: return ElevateAttackSpeed();
        case GrowthPropType::MoveSpeed: return ElevateMoveSpeed();
        case GrowthPropType::Life: return ElevateLife();
        case GrowthPropType::PickRange: return ElevatePickRange();
    }
}

void PlayerMove::ElevateAttackSpeed() {
    ShowTextAni(kMiningSpeedCaption);
    playerProperty->MingingSpped += playerProperty->MingingSpped * SysDefine::NUM_MINING_SPEED;
    PlayGrowthSound();
}

void PlayerMove::ElevateMoveSpeed() {
    ShowTextAni(kMoveSpeedCaption);
    OwnMoveSpeed() += SysDefine::NUM_MOVE_SPEED;
    PlayGrowthSound();
}

void PlayerMove::ElevateLife() {
    ShowTextAni(kLifeCaption);
    playerProperty->MaxHP += SysDefine::NUM_LIFE_VALUE;
    playerProperty->HP += SysDefine::NUM_LIFE_VALUE;
    ShowDmageText(SysDefine::NUM_LIFE_VALUE, DamageType::HP);
    EventMgr::SendEvent(EventEnum::RoleHpChange);
    PlayGrowthSound();
}

void PlayerMove::ElevatePickRange() {
    ShowTextAni(kPickRangeCaption);
    SetPickUpRange(pickUpRange + SysDefine::NUM_PICK_RANGE);
    PlayGrowthSound();
}
