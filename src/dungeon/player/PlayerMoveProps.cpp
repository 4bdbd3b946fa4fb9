/*
 * Turns an Item id into its effect on the run. UseInitProp empties the queue of start props, and
 * UseProp picks the method for one id. Combat props spawn an object from their template, which
 * then works by itself. Growth props change the avatar's stats directly, with a caption and a
 * sound.
 */
#include <algorithm>

#include "app/framework/EventMgr.h"
#include "app/framework/ItemKinds.h"
#include "app/framework/SysDefine.h"
#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/props/Blizzard.h"
#include "dungeon/props/GiantPickaxe.h"
#include "dungeon/props/NBomb.h"
#include "dungeon/props/Sickle.h"
#include "dungeon/state/PropManager.h"
#include "engine/graphics/Camera.h"

using namespace engine;

namespace {

/// None unless the prop has its data and a template.
std::optional<PropData> UsableProp(CombatPropType type) {
    PropData data;
    if (!PropManager::Instance().GetPropData(static_cast<int>(type), data) || !data.propPrefab) return {};
    return data;
}

// Tool needs InitValue and SetRootNode. It gets its data first and then the avatar as its root.
// Without usable data or a main camera nothing happens, and no sound plays.
template <class Tool>
void SwingTool(CombatPropType type, SceneObject& avatar, int sound) {
    const auto data = UsableProp(type);
    if (!data || !Camera::Main()) return;
    Tool& tool = Instantiate(data->propPrefab, avatar.Position()).Require<Tool>();
    tool.InitValue(*data);
    tool.SetRootNode(avatar);
    AudioManager::Instance().PlaySound(sound);
}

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
        // Takes out one entry for each prop handled, so duplicates count. From {5, 7, 5} the order
        // is 5, 5, 7: the first pass handles the last 5 and erases the first, which leaves the
        // same ids.
        queue.erase(std::ranges::find(queue, id));
    }
}

void PlayerMove::UseProp(const Arguments& objs) {
    // The argument must hold exactly an int, or any_cast throws.
    const int id = std::any_cast<int>(objs.at(0));
    // The ids of both enums share one range of numbers. A combat id returns from this switch, and
    // an id that is in neither enum falls through both and does nothing.
    switch (static_cast<CombatPropType>(id)) {
        case CombatPropType::NBomb: return NBombSkill();
        case CombatPropType::Blizzard: return BlizzardSkill();
        case CombatPropType::Sickle: return SickleSkill();
        case CombatPropType::GiantPickaxe: return GiantPickaxeSkill();
    }
    switch (static_cast<GrowthPropType>(id)) {
        case GrowthPropType::AttackSpeed: return ElevateAttackSpeed();
        case GrowthPropType::MoveSpeed: return ElevateMoveSpeed();
        case GrowthPropType::Life: return ElevateLife();
        case GrowthPropType::PickRange: return ElevatePickRange();
    }
}

void PlayerMove::NBombSkill() {
    const auto data = UsableProp(CombatPropType::NBomb);
    if (!data) return;
    // The bomb stays where the avatar stood and does not follow it.
    Instantiate(data->propPrefab, Object().Position()).Require<NBomb>().InitValue(*data);
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_BOMB);
}

void PlayerMove::BlizzardSkill() {
    const auto data = UsableProp(CombatPropType::Blizzard);
    if (!data || !Camera::Main()) return;
    // A child of the camera, so that the effect moves along with the view.
    Instantiate(data->propPrefab, &Camera::Main()->Object()).Require<Blizzard>().InitValue(*data);
    AudioManager::Instance().PlaySound(AudioDefine::SOUND_BLIZZARD);
}

void PlayerMove::SickleSkill() {
    SwingTool<Sickle>(CombatPropType::Sickle, Object(), AudioDefine::SOUND_SICKLE);
}

void PlayerMove::GiantPickaxeSkill() {
    SwingTool<GiantPickaxe>(CombatPropType::GiantPickaxe, Object(), AudioDefine::SOUND_GIANT_PICKAXE);
}

void PlayerMove::ElevateAttackSpeed() {
    ShowTextAni(kMiningSpeedCaption);
    // Grows by a share of the present speed, so repeated props compound: with a share of 0.1, a
    // speed of 10 becomes 11 and then 12.1.
    playerProperty->MingingSpped += playerProperty->MingingSpped * SysDefine::NUM_MINING_SPEED;
    PlayGrowthSound();
}

void PlayerMove::ElevateMoveSpeed() {
    ShowTextAni(kMoveSpeedCaption);
    // Adds a fixed amount. A petrified avatar stays still and gets the gain with its saved speed
    // when the stone ends.
    OwnMoveSpeed() += SysDefine::NUM_MOVE_SPEED;
    PlayGrowthSound();
}

void PlayerMove::ElevateLife() {
    ShowTextAni(kLifeCaption);
    // Both values rise by the same amount, so the missing life stays the same: with a raise of 2,
    // 3 of 10 becomes 5 of 12.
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
