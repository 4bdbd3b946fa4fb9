#pragma once

/// Rows of the Sounds table that the code plays.
struct AudioDefine {
    static constexpr int BGM_MAIN_SCENECE = 1;
    static constexpr int BGM_BATTLE_SCENECE = 2;
    static constexpr int BGM_DeadDay_SCENECE = 3;

    static constexpr int SOUND_SWING = 5;
    static constexpr int SOUND_BOSS_APPEARS = 6;
    static constexpr int SOUND_MONSTER_DIES = 7;
    static constexpr int SOUND_BOSS_DIES = 8;
    static constexpr int SOUND_BURST = 10;
    static constexpr int SOUND_PICKUP = 11;
    static constexpr int SOUND_BOMB = 12;
    static constexpr int SOUND_BLIZZARD = 13;
    static constexpr int SOUND_SICKLE = 14;
    static constexpr int SOUND_GIANT_PICKAXE = 15;
    static constexpr int SOUND_HURT = 16;
};

/// Rows of the Common table.
struct CommonId {
    static constexpr int RANKING_PASS_DUN_ADD_VALUE = 1;
    static constexpr int BUY_ENERGY_NEED_DIAMOND = 2;
};

/// Rows of the Language table that the code shows; layouts name the rest.
struct LanguageID {
    static constexpr int ENOUGTH_NOT_ENOUGH = 1;
    static constexpr int DIAMOND_NOT_ENOUGH = 2;
    static constexpr int GLOD_NOT_ENOUGH = 3;
    static constexpr int ENERGY_CUR_ENERGY_NUM = 4;
    static constexpr int MAX_LAYER_NUM = 5;
    static constexpr int Rank_MY_AREA_RANKING = 6;
    static constexpr int Rank_NO_RANKING = 7;
    static constexpr int PRIVACY_YOU_MUST_AGREE_PRIVACY = 8;
    static constexpr int SKIN_SHOP_BUY_SUCCESS = 9;
};

/// Rows of the Role table.
struct RoleId {
    static constexpr int LIFE = 1;
    static constexpr int MOVE_SPEED = 2;
    static constexpr int MINING_SPEED = 3;
    static constexpr int MINING_STRENGTH = 4;
    static constexpr int PICK_RANGE = 5;
    static constexpr int ENERGY_MAX = 6;
};
