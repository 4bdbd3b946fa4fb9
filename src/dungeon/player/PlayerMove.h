#pragma once

#include <memory>
#include <vector>

#include "app/framework/Arguments.h"
#include "data/config/Properties.h"
#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Clip;
class ClipPlayer;
class Collider;
class Joystick;
class RigidBody;
}  // namespace engine

/// The colour of a floating number: orange for damage, green for life gained.
enum class DamageType { Damage, HP };

/// The miner: drops in, mines what is in reach, draws pickups in, uses props and grows.
class PlayerMove : public engine::Component {
public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    /// The captions of the growth props.
    enum Caption { kMoveSpeedCaption = 1, kMiningSpeedCaption, kLifeCaption, kPickRangeCaption };

    static inline engine::Handle<PlayerMove> Instance;

    // The drop-in (PlayerMoveFall.cpp).

    /// Hovers above a random start cell of the map that has just been built.
    void FallInit();
    /// Bombs the landing spot and falls after them. The run starts with the landing.
    void FallMap();

    // Walking, mining and the magnet (PlayerMove.cpp).

    void InitEvent();
    void TryGetJoystick();
    /// Counts down to the next scan for pickups.
    void CheckCanPickUpInRange();
    bool CheckInRange(const engine::Vec3& targetPos) const;
    float PickUpRange() const { return pickUpRange; }
    void SetPickUpRange(float range);

    // Props and growth (PlayerMoveProps.cpp).

    /// Holds the queued combat props and uses the other start props at once.
    void UseInitProp();
    /// Applies the prop whose Item id is the first argument.
    void UseProp(const Arguments& objs);
    void NBombSkill();
    void BlizzardSkill();
    void SickleSkill();
    void GiantPickaxeSkill();
    void ElevateAttackSpeed();
    void ElevateMoveSpeed();
    void ElevateLife();
    void ElevatePickRange();

    // Life, the energy burst and petrification (PlayerMoveConditions.cpp).

    /// Takes life, announces it and shows the number. The caller decides whether `isWuDi` protects.
    void TakeDamage(int damage);
    /// Loses the run when life is below 1, unless the avatar is dead already.
    void CheckDeath();
    /// The energy burst, with its banner and sound.
    void ShowBoomEffect();
    /// What the burst does: heals, hastens, makes invincible and offers a weapon upgrade.
    void BoomEffect();

    // What floats above the avatar (PlayerMoveCaptions.cpp).

    /// Raises a Caption; any other type does nothing.
    void ShowTextAni(int type);
    void ShowDmageText(int damage, DamageType type);
    void ShowOreGrid();
    void ShowOreDiamond();

    void Describe(engine::Fields& fields) override;

    float checkTime = 0.05f;  // seconds between the magnet's scans
    // The energy burst.
    float AddMingSppedValue = 2;  // multiplies the mining speed
    float AddMoveValue = 1;       // units a second
    float AddHPValue = 1;         // the share of the full life that it heals
    float WuDiTimeValue = 2;      // seconds of invincibility
    float ChangeValueTime = 10;   // seconds of haste

    bool isPickup = false;  // the pick-up clip plays
    bool isStart = false;   // it has landed
    bool isFall = false;
    bool isDead = false;
    bool isWuDi = false;    // invincible
    bool isShiHua = false;  // petrified

    /// The stats of this avatar's run, from its start on.
    std::shared_ptr<PlayerProperty> playerProperty;
    engine::Handle<engine::Joystick> joystick;    // the HUD's
    engine::Handle<engine::BoxCollider> trigger;  // the reach box
    ObjectHandle DamageEffect;                    // the HUD's red overlay
    ObjectHandle WarringEffect;                   // marks where rocks will fall

private:
    using ClipRef = engine::Ref<engine::Clip>;

    void Awake() override { Instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void LoadClips();
    void FindCaptions();
    void WatchReach();

    engine::Vec3 PickStartPlace() const;
    void BeginFall();
    void Land();

    void PlayLocomotion();
    void PlayPickup();
    void MiningTick();
    void EndSwing();

    void Petrify(engine::Collider& projectile);
    void EndPetrification();
    void SetStoneLook(float amount);
    void RestoreBaseline();
    /// The move speed to change: while the avatar is petrified, the one that it gets back afterwards.
    float& OwnMoveSpeed() { return isShiHua ? skillMoveSpped : playerProperty->MoveSpeed; }

    void ShowBurstBanner();
    void PopIcon(engine::SceneObject& icon);

    float pickUpRange = 5;
    float _tempTime = 0;  // seconds to the next scan

    engine::Handle<engine::RigidBody> rig;
    engine::Handle<engine::CapsuleCollider> collider;  // the body during the fall
    ObjectHandle MoveController, PlayerInput;          // switched on at the landing

    engine::Handle<engine::ClipPlayer> anim;
    ClipRef idle, walk, pickup, run, attack, fall;

    float mingingSpeed = 0;  // stretches the last swing's clip
    ObjectHandle oreTarget;  // the last ore seen in reach
    std::vector<ObjectHandle> oreTargetList;

    ObjectHandle _moveSpeedText, _miningSpeedText, _lifeValueText, _pickRangeText;
    engine::Vec3 _endTextPos{0};
    ObjectHandle boomImage, BoomEffectGo;
    ObjectHandle goldUI, diamondUI, damageTextGreen, damageTextOrgen;  // copied for each showing
    ObjectHandle rangeCircle_;                                         // for tuning; off in the game

    float startMingingSpped = 0, startMoveSpped = 0;  // as they were before the first burst
    bool isBursting_ = false;                         // a burst's speeds are in force
    float skillMoveSpped = 0;
};
