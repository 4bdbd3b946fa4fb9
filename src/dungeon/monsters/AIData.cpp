/*
 * Takes a monster from rousing to its corpse. Init loads the stats, joins the shared list and
 * plays the rousing clip, at whose end WakeUp opens the trigger and picks chasing or mining. From
 * then on Act sets the goals. Damage ends in CheckAILife, which performs the death and marks it in
 * State, so later damage is turned away by CanBeHurt.
 */
#include "dungeon/monsters/AIData.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/framework/TableIds.h"
#include "data/audio/AudioManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/monsters/AIActionChanel.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/monsters/MonsterManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_COMPONENT(AIData);

namespace {

constexpr float kCrawlSpeed = 0.5f;
constexpr float kNumberTime = 0.5f;  // seconds
constexpr float kCorpseTime = 2;     // seconds

}  // namespace

void AIData::Describe(Fields& fields) {
    fields("AIID", AIID);
    fields("ShareID", ShareID);
    fields("ShareAnimList", ShareAnimList);
    fields("anim", anim);
    fields("agent", agent);
    fields("trigger", trigger);
    fields("isMiningMonster", isMiningMonster);
    fields("isMiningBoss", isMiningBoss);
    fields("isWalk", isWalk);
    fields("harmText", harmText);
    fields("harmRedText", harmRedText);
    fields("canvas", canvas);
    fields("bossHp", bossHp);
    fields("bossHpText", bossHpText);
}

void AIData::Init() {
    // The stats come first, as ApplySpeed and CanBeHurt depend on them.
    property = ConfigManager::Instance().GetAIProperty(AIID);
    ApplySpeed();
    AIManager::Instance->AIList.emplace_back(this);
    // The shared clips are added before SharedClip asks for the first of them below.
    AIManager::Instance->AddShareAIAnim(ShareID, ShareAnimList);
    // Closed until WakeUp, so that a rousing monster touches nothing.
    trigger->SetEnabled(false);
    State = AIState::Rouse;
    AIActionChanel::Instance().RouseStateAction(SharedClip("Rouse"), *anim, this, [this] { WakeUp(); });
    trigger->WhenEntered(this, [this](Collider& other) { OnContact(other); });
    if (isMiningBoss) {
        AudioManager::Instance().PlaySound(AudioDefine::SOUND_BOSS_APPEARS);
        EachFrame([this] { ShowLifeBar(); });
    }
}

void AIData::WakeUp() {
    trigger->SetEnabled(true);
    State = isMiningMonster ? AIState::Mining : AIState::Chase;
}

void AIData::Rearm() {
    // While it rouses the trigger must stay closed, and the last line here would open it too
    // early.
    if (!trigger || State == AIState::Rouse) return;
    dugCells_.clear();
    // Switching off and on makes colliders that are still inside enter anew. The cleared list lets
    // DigOre accept their cells again.
    trigger->SetEnabled(false);
    trigger->SetEnabled(State != AIState::Dead);
}

void AIData::Act() {
    if (State == AIState::Chase) {
        AIActionChanel::Instance().ChaseStateAction(isWalk, SharedClip("Walk"), *anim, *agent);
    } else if (State == AIState::Mining) {
        // The handle is empty once the model is gone, so a digger whose ore broke draws a new one
        // at random.
        if (!ore.oreGo) ore = OreManager::Instance->GetRangeOre();
        AIActionChanel::Instance().MiningStateAction(SharedClip("Walk"), *anim, *agent, ore);
    }
}

float AIData::LifeShare() const {
    // The cast keeps the fraction: 30 of 120 gives 0.25.
    return property ? static_cast<float>(property->MonsterLife) / property->MaxHP : 1;
}

Vec3 AIData::Position() const {
    // The agent's object is the one that walks, and it need not be the object that holds this
    // component.
    return agent->Object().Position();
}

Ref<Clip> AIData::SharedClip(std::string_view name) const {
    return AIManager::Instance->GetShareAIAnim(ShareID, name);
}

void AIData::Hurt(int damage) {
    if (!CanBeHurt()) return;
    property->MonsterLife -= damage;
    CheckAILife();
}

void AIData::HurtByProp(int damage) {
    // Checked here as well as in Hurt, so that no number rises from a corpse. The killing blow
    // still shows its own.
    if (!CanBeHurt()) return;
    Hurt(damage);
    ShowRedTextAni(damage);
}

void AIData::SlowDown(int amount) {
    if (!CanBeHurt()) return;
    property->MonsterMove -= amount;
    ApplySpeed();
}

void AIData::ApplySpeed() {
    // MonsterMove may sink below zero, so the floor is applied to the speed alone.
    agent->speed = std::max(static_cast<float>(property->MonsterMove) * kSpeedPerMove, kCrawlSpeed);
}

void AIData::CheckAILife() {
    if (!CanBeHurt() || HasLife()) return;
    // Set before anything else, so that a further call during the death stops at CanBeHurt and
    // nothing drops twice.
    State = AIState::Dead;
    agent->SetEnabled(false);
    AIActionChanel::Instance().DeadStateAction(*this, SharedClip("Dead"));
    MonsterManager::Instance().RemoveMonster(Object().Id());
    // Off the list, it can no longer be picked by FindThrowable.
    std::erase(AIManager::Instance->AIList, Handle<AIData>(this));
    // The delay leaves the corpse standing for its last clip and number.
    Object().DestroyAfter(kCorpseTime);
}

void AIData::ShowHarm(Text& number, int harmValue) {
    Object().Child<Canvas>("Canvas").SetWorldCamera(Camera::Main());
    number.text = fmt::format("- {}", harmValue);
    number.Object().SetActive(true);
    After(kNumberTime, [shown = Handle<SceneObject>(number.Object())] { shown->SetActive(false); });
}

void AIData::ShowLifeBar() {
    // The bar takes the camera's direction rather than facing its position, so it lies flat to the
    // view.
    if (const auto camera = Camera::Main()) canvas->SetRotation(LookRotation(camera->Object().Forward()));
    bossHp->SetFillAmount(LifeShare());
    bossHpText->text = fmt::format("{}/{}", property->MonsterLife, static_cast<int>(property->MaxHP));
}
