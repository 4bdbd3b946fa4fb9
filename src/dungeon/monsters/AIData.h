#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Properties.h"
#include "dungeon/map/OreManager.h"
#include "engine/content/Asset.h"

namespace engine {
class BoxCollider;
class Clip;
class ClipPlayer;
class Collider;
class Image;
class NavAgent;
class Text;
}  // namespace engine

enum class AIState { Rouse, Chase, Attack, Dead, Mining };

enum class Skill {
    冲锋,      // charge
    砸地板,    // floor smash
    天地同寿,  // does nothing
    石化光线,  // petrifying ray
    召唤狗腿,  // summon minions
    投掷,      // throw a monster
};

/// One monster or boss: it wakes, chases or digs, hurts what it touches, and dies. AIManager's tick
/// drives it, so it does nothing from frame to frame.
class AIData : public engine::Component {
public:
    /// Takes its stats, joins the live monsters and begins to rouse.
    void Init();

    /// It has started and has not died. No damage reaches any other monster.
    bool CanBeHurt() const { return property && State != AIState::Dead; }
    bool HasLife() const { return property && property->MonsterLife >= 1; }
    /// Life over full life; 1 until it has started.
    float LifeShare() const;
    engine::Vec3 Position() const;
    /// A clip of its shared set.
    engine::Ref<engine::Clip> SharedClip(std::string_view name) const;

    /// Takes life, which may kill it.
    void Hurt(int damage);
    /// As Hurt, with a red number.
    void HurtByProp(int damage);
    /// Lowers MonsterMove. However far that goes, the monster still crawls.
    void SlowDown(int amount);
    /// Dies, once, when no life is left.
    void CheckAILife();
    void ShowTextAni(int harmValue) { ShowHarm(*harmText, harmValue); }
    void ShowRedTextAni(int harmValue) { ShowHarm(*harmRedText, harmValue); }

    /// Heads for the avatar or for an ore, as its state says.
    void Act();
    /// Has the trigger report again whatever is still inside it: a monster at its ore digs it again.
    void Rearm();
    /// Starts the skill in `skill`, which then runs by itself.
    void ChangeSkill();

    void Describe(engine::Fields& fields) override;

    // Set by the template.
    int AIID = 0;     // its MonsterId
    int ShareID = 0;  // its clips are the assets named by this and a name of the list
    std::vector<std::string> ShareAnimList;
    engine::Handle<engine::ClipPlayer> anim;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::BoxCollider> trigger;  // what enters it is touched
    bool isMiningMonster = false;                 // walks from ore to ore in place of chasing
    bool isMiningBoss = false;                    // has a life bar, and digs the ores that it touches
    bool isWalk = false;                          // plays "Walk" while it chases
    engine::Handle<engine::Text> harmText, harmRedText;
    engine::Handle<engine::SceneObject> canvas;  // a boss's, as are the next two
    engine::Handle<engine::Image> bossHp;
    engine::Handle<engine::Text> bossHpText;

    AIState State = AIState::Rouse;
    std::optional<AIProperty> property;  // none until it has started
    Ore ore;                             // a digger's goal
    bool isCollider = false;             // its contact damage is cooling down
    Skill skill = Skill::冲锋;
    bool isUsingSkill = false;
    int SkillCD = 0;         // ticks counted towards the next skill
    int AddAttackValue = 0;  // extra contact damage during a skill

private:
    void Start() override { Init(); }

    void WakeUp();
    void ApplySpeed();
    void ShowHarm(engine::Text& number, int harmValue);
    void ShowLifeBar();

    // What enters the trigger, in AIDataContact.cpp.
    void OnContact(engine::Collider& other);
    void HurtAvatar();
    void DigOre(engine::SceneObject& touched);
    void TakeBullet(engine::Collider& bullet);

    // The bosses' skills, in AIDataSkills.cpp.
    void WindUpCharge();
    void Dash();
    void JumpToSmash();
    void Smash();
    void CastRay();
    engine::SceneObject& LobProjectile();
    void Summon();
    void LiftMonster();
    std::vector<AIData*> FindThrowable() const;
    void FlyAtAvatar();
    void SetCarried(bool carried);
    void BeginSkill();
    void ResumeWalking();
    void FaceAvatar();
    void SetFurious(bool furious);
    void ScaleTrigger(float scale);
    void ShowEffect(std::string_view child, bool shown);

    engine::Timer rayWatch_;
    // The cells of the ores dug since the last re-arm. A cracked ore's new model enters the trigger, but
    // the contact with that ore has been dug already.
    std::vector<engine::Handle<engine::SceneObject>> dugCells_;
};
