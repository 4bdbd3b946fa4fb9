#pragma once

#include "engine/core/Maths.h"

/// The game's fixed numbers and asset names.
struct SysDefine {
    static constexpr int NUM_EVERYDAY_FREE_MAX_ENERGY = 99999;
    static constexpr int NUM_EVERYDAY_MAX_ENERGY_RECOVER_BY_NUM = 3;
    static constexpr int NUM_MAX_DUNGENO_LEVEL = 8;

    static constexpr float NUM_REVICE_RECOVER_TIME = 60;            // seconds
    static constexpr float NUM_DUN_COUNT_DOWN_WARNINGTIME = 30;     // seconds
    static constexpr float NUM_DUN_END_TIME_SCALE = 0.1f;           // the slow motion at a level's end
    static constexpr float NUM_DUN_END_TIME_SCALE_DURATION = 1.5f;  // seconds of real time

    // What a growth prop adds.
    static constexpr float NUM_MINING_SPEED = 0.02f;  // a fraction of the present speed
    static constexpr float NUM_MOVE_SPEED = 2;
    static constexpr int NUM_LIFE_VALUE = 20;
    static constexpr float NUM_PICK_RANGE = 5;

    // What a pickup is worth.
    static constexpr int NUM_PICK_GLOD = 1;
    static constexpr int NUM_PICK_DIAMOND = 1;
    static constexpr int NUM_PICK_SMALL_ENERGY = 3;
    static constexpr int NUM_PICK_BIG_ENERGY = 60;

    // A new player.
    static constexpr int INIT_GLOD_NUM = 100;
    static constexpr int INIT_DIAMAND_NUM = 100;
    static constexpr const char* INIT_ROLE_NAME = "Pellan";

    static constexpr const char* PATH_GLOD_ICON = "Icon_Gold";
    static constexpr const char* PATH_DIAMOND_ICON = "Icon_Diamond";
    static constexpr const char* PATH_DEFAULT_WEAPON_MODEL = "DefaultWeapon";
    static constexpr const char* PATH_RANK_BG_FIRST = "Back_List1";
    static constexpr const char* PATH_RANK_BG_SECOND = "Back_List2";
    static constexpr const char* PATH_RANK_BG_THREE = "Back_List3";
    static constexpr const char* PATH_RANK_NUM_FIRST = "Icon_First";
    static constexpr const char* PATH_RANK_NUM_SECOND = "Icon_Second";
    static constexpr const char* PATH_RANK_NUM_THREE = "Icon_Third";

    static inline const engine::Vec3 VECTOR3_WEAPONROOT_POSITION{-0.401f, -0.007f, -0.003f};
    static inline const engine::Vec3 VECTOR3_WEAPONROOT_ROTATION{-267.298f, -201.917f, -428.484f};
};
