#pragma once

#include <string>

// Stats that start as copies of table rows and change during a run.

/// One block of the map.
struct OreProperty {
    int OreID = 0;
    int OreType = 0;
    std::string OreModelDamege;  // the cracked look's template
    std::string OreHit;          // the hit effect's template
    int OreLife = 0;
    int OreLifeDamege = 0;
    int OreGold = 0;
    int OreDiamond = 0;
    bool isDamage = false;
    float OreGetValue = 0;
};

/// One monster.
struct AIProperty {
    int MonsterLife = 0;
    int MonsterMove = 0;  // tenths of a unit per second
    int MonsterAttack = 0;
    int MonsterDig = 0;
    int MonsterMoveType = 0;
    int MonsterDropEnergySmall = 0;
    int MonsterDropEnergyLarge = 0;
    float MaxHP = 0;
};

/// The miner.
struct PlayerProperty {
    int HP = 0;
    float MoveSpeed = 0;
    float MingingSpped = 0;
    int MingingStrength = 0;
    int PickRange = 0;
    int Energy = 0;
    int EnergyMax = 0;
    int MaxHP = 0;
};

/// The automatic weapon.
struct WeaponProperty {
    int WeaponId = 0;
    int WeaponType = 0;
    std::string WeaponModel;
    int WeaponModelSize = 0;
    int WeaponSpeed = 0;  // volleys per minute
    int WeaponAttack = 0;
    int WeaponWay = 0;
    int WeaponCross = 0;
};
