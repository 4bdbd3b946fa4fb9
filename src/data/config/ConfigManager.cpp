/*
 * Loads the configuration tables as text assets and copies their rows into the property structs
 * that the game works with. Init must succeed before the lookups, since they go through Tab, which
 * throws while there are no tables. Two ways of handling an absent id live side by side: texts and
 * common values log an error and give a fallback, while the property getters let the table's
 * exception through.
 */
#include "data/config/ConfigManager.h"

#include "app/framework/GlobalSetting.h"
#include "app/framework/TableIds.h"
#include "assets/ResLoaderManager.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

using namespace engine;

const cfg::Tables& ConfigManager::Tab() {
    if (!Instance().tab) throw std::logic_error("the tables are not loaded");
    return *Instance().tab;
}

void ConfigManager::Init() {
    // The new tables are complete before `tab` is assigned, so a throw on the way leaves it as it
    // was.
    tab = std::make_unique<cfg::Tables>(Loader);
}

cfg::Document ConfigManager::Loader(const std::string& file) {
    const auto asset = LoadAsset<TextAsset>(file);
    if (!asset) throw ContentError(file, "the table cannot be loaded");
    // Parsing happens here, in the Document's constructor, so a text that is no JSON array throws
    // from this line.
    return {file, asset->text};
}

bool ConfigManager::IsChinese() {
    // Read afresh on each call, so a changed languageType counts from the next lookup on.
    return GlobalSetting::Instance().languageType == LanguageType::Chinese;
}

std::string ConfigManager::GetLanguageValue(int languageID) const {
    const cfg::Language* row = Tab().LanguageConfig.GetOrDefault(languageID);
    if (!row) {
        Log::Error("language表中找不到Id为:{0}的字段", languageID);
        return {};
    }
    switch (GlobalSetting::Instance().languageType) {
        case LanguageType::Chinese: return row->LanguageContentCn;
        case LanguageType::English: return row->LanguageContentEn;
    }
    // Reached when languageType holds neither of the two values above; the text is then empty,
    // with no log entry.
    return {};
}

int ConfigManager::GetCommonValue(int commonId) const {
    if (const cfg::Common* row = Tab().CommonConfig.GetOrDefault(commonId)) return row->Value;
    Log::Error("Common表中不存在Id为:{0}的值", commonId);
    return -1;
}

OreProperty ConfigManager::GetOreProperty(int id) const {
    const cfg::Ore& row = Tab().OreConfig[id];
    // The fields are copied, so a caller may change its stats without touching the table.
    // Designated initializers must keep the order in which the struct declares its members.
    return {
        .OreID = id,
        .OreType = row.OreType,
        .OreModelDamege = row.OreModelDamege,
        .OreHit = row.OreHit,
        .OreLife = row.OreLife,
        .OreLifeDamege = row.OreLifeDamege,
        .OreGold = row.OreGold,
        .OreDiamond = row.OreDiamond,
    };
}

AIProperty ConfigManager::GetAIProperty(int id) const {
    const cfg::Monster& row = Tab().MonsterConfig[id];
    // MonsterLife fills both the life and MaxHP, so a monster starts at full health.
    return {
        .MonsterLife = row.MonsterLife,
        .MonsterMove = row.MonsterMove,
        .MonsterAttack = row.MonsterAttack,
        .MonsterDig = row.MonsterDig,
        .MonsterMoveType = row.MonsterMoveType,
        .MonsterDropEnergySmall = row.MonsterDropEnergySmall,
        .MonsterDropEnergyLarge = row.MonsterDropEnergyLarge,
        .MaxHP = static_cast<float>(row.MonsterLife),
    };
}

PlayerProperty ConfigManager::GetPlayerProperty() const {
    // Each stat is a row of its own in the Role table, and one absent row makes the whole call
    // throw.
    const auto stat = [](int id) { return Tab().RoleConfig[id].Value; };
    // HP and MaxHP come from the same LIFE row. The casts are written out because braces refuse to
    // narrow an int to a float.
    return {
        .HP = stat(RoleId::LIFE),
        .MoveSpeed = static_cast<float>(stat(RoleId::MOVE_SPEED)),
        .MingingSpped = static_cast<float>(stat(RoleId::MINING_SPEED)),
        .MingingStrength = stat(RoleId::MINING_STRENGTH),
        .PickRange = stat(RoleId::PICK_RANGE),
        .EnergyMax = stat(RoleId::ENERGY_MAX),
        .MaxHP = stat(RoleId::LIFE),
    };
}

WeaponProperty ConfigManager::GetWeapon(int id) const {
    const cfg::Weapon& row = Tab().WeaponConfig[id];
    return {
        .WeaponId = row.WeaponId,
        .WeaponType = row.WeaponType,
        .WeaponModel = row.WeaponModel,
        .WeaponModelSize = row.WeaponModelSize,
        .WeaponSpeed = row.WeaponSpeed,
        .WeaponAttack = row.WeaponAttack,
        .WeaponWay = row.WeaponWay,
        .WeaponCross = row.WeaponCross,
    };
}
