#pragma once

#include <vector>

#include "data/config/Properties.h"
#include "engine/scene/Template.h"

class AIData;
class BattleMainPanel;
namespace cfg {
struct Level;
struct Monster;
}  // namespace cfg

/// Directs a run: its clock brings the hazards, waves and bosses, it fires the weapon and calls the win.
class TimeBlow : public engine::Component {
public:
    static inline engine::Handle<TimeBlow> Instance;

    /// Once a run, with the HUD open. The clock and the weapon wait for the avatar's landing.
    void Init();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::SceneObject> BlowEffect;  // the falling rocks
    int Hight = 0;                                   // from which they fall
    int Time = 0;                                    // whole seconds since the landing
    int SpawnTime = 1;                               // ticks since the last wave
    int MapMeshCreateTime = 0;                       // ticks since the navigation surface was rebuilt
    WeaponProperty weaponProperty;
    engine::Handle<::BattleMainPanel> BattleMainPanel;
    bool isEnd = false;  // the level is won

private:
    void Awake() override { Instance = this; }

    bool IsRunning() const;
    void Tick();
    void WarnOfHazards() const;
    void BeginRockStrike();
    void SpawnWaveIfDue();
    void SpawnBossesIfDue();
    AIData* SpawnBoss(int monsterId);
    void WatchForWin();

    // The automatic weapon, in TimeBlowWeapon.cpp.
    void MountWeapon();
    float VolleyWait() const;
    void FireVolley();
    void FindTargets(const engine::Vec3& from);
    engine::Vec3 Aim(size_t index, const engine::Vec3& from) const;

    // All that touches the HUD, in TimeBlowHud.cpp.
    void TakeHud();
    void ShowProgress(float share);
    void ShowBossGroup(bool shown);
    void IntroduceBoss(const cfg::Monster& boss);
    void ShowBossLife(float share);
    bool IsBossBarEmpty() const;

    const cfg::Level* cfg = nullptr;
    float endTimer = 0;  // the last boss's time
    std::vector<int> monsterIDList;
    engine::Handle<AIData> boss1, boss2;

    engine::Ref<engine::Template> bullet;
    std::vector<engine::Handle<engine::SceneObject>> fowordList;   // directions for bullets without a target
    std::vector<engine::Handle<engine::SceneObject>> triggerList;  // the volley's targets
    engine::Timer volleyTimer_;
};
