/*
 * Tracks the live ores by the object id of their current model and wears them down blow by blow.
 * Awake sets the scene's level data, and Start then builds the map from it. Mine, Dig and Crush
 * look the ore up with PropertyOf and go on to Wear, which leads to Crack or Break, while Blast
 * goes straight to Break. oreDic follows the models as they change, but mapDic keeps the ids of
 * the first ones.
 */
#include "dungeon/map/OreManager.h"

#include "app/framework/ItemKinds.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/FixedIds.h"
#include "dungeon/map/ChancePool.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/MonsterManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

using namespace engine;

ENGINE_COMPONENT(OreManager);

namespace {

constexpr float kDropReach = 2;
constexpr float kSparkHeight = 1;
constexpr float kSparkTime = 2;  // seconds
constexpr float kBlastTime = 3;

void ShowSparks(const SceneObject& ore, const OreProperty& property) {
    Instantiate(LoadAsset<Template>(property.OreHit), ore.Position() + kUp * kSparkHeight)
        .DestroyAfter(kSparkTime);
}

}  // namespace

void OreManager::Awake() {
    Instance = this;
    Dunegno::OfScene = DungenoManager::Instance().Dunegno();
}

void OreManager::Start() {
    MapCreate::Instance->CreateMap(Dunegno::OfScene->DungenoId);
    PlayerMove::Instance->FallInit();
}

void OreManager::Register(SceneObject& ore, const MapData& cell) {
    // The state is shared by pointer, so Crack can hand the same life and unpaid earnings to the
    // new model.
    oreDic[ore.Id()] = {ore,
                        std::make_shared<OreProperty>(ConfigManager::Instance().GetOreProperty(cell.OreId))};
    mapDic[ore.Id()] = {ore, cell};
}

std::shared_ptr<OreProperty> OreManager::PropertyOf(const SceneObject& ore) const {
    const auto found = oreDic.find(ore.Id());
    return found == oreDic.end() ? nullptr : found->second.oreProperty;
}

Ore OreManager::GetRangeOre() const {
    std::vector<ChancePoolItem<Ore>> ores;
    ores.reserve(oreDic.size());
    for (const auto& [id, ore] : oreDic) ores.push_back({ore, 1});
    // The entries weigh the same, and the Ore that comes back still shares its state with oreDic.
    return ChancePool(std::move(ores)).GetItem();
}

void OreManager::Mine(SceneObject& ore, int strength) {
    const auto property = PropertyOf(ore);
    if (!property) return;
    // Spilling and sparking read the ore's position, so both come before Wear, which may destroy
    // the model.
    ChangeOre(ore, *property, strength);
    ShowSparks(ore, *property);
    // Wear returns the cracked model if this blow cracked the ore, so the wobble plays on the one
    // that stays. After a break, Break has already woken the monster, and it is entered under the
    // id that AIData::CheckAILife later removes.
    if (SceneObject* standing = Wear(ore, strength)) {
        standing->Require<ClipPlayer>().PlayDefault();
    } else if (SceneObject* monster = ore.Find("../Monster")) {
        MonsterManager::Instance().AddMonster(monster->Id(), monster->Get<AIData>());
    }
}

SceneObject* OreManager::Dig(SceneObject& ore, int damage) {
    const auto property = PropertyOf(ore);
    if (!property) return &ore;
    ShowSparks(ore, *property);
    return Wear(ore, damage);
}

void OreManager::Crush(SceneObject& ore, int damage) {
    if (PropertyOf(ore)) Wear(ore, damage);
}

void OreManager::Blast(SceneObject& ore) {
    Instantiate(LoadAsset<Template>("BoomEffect"), ore.Position()).DestroyAfter(kBlastTime);
    Break(ore);
}

void OreManager::ChangeOre(SceneObject& ore, OreProperty& property, int damage) {
    const bool isGold = property.OreType == kGoldOre;
    if (!isGold && property.OreType != kDiamondOre) return;
    const cfg::Ore& record = ConfigManager::Tab().OreConfig[property.OreID];
    const int yield = isGold ? record.OreGold : record.OreDiamond;
    // A yield of 0 would divide by zero below, and a life of 0 would make the step 0.
    if (yield == 0 || record.OreLife == 0) return;

    // The step is the damage that earns one piece, taken from the full life in the table. With a
    // life of 100 and a yield of 25 it is 4: a blow of 10 on top of a saved 3 gives 13, so 3
    // pieces drop and 1 is saved in OreGetValue.
    const float step = static_cast<float>(record.OreLife) / static_cast<float>(yield);
    const float earned = property.OreGetValue + static_cast<float>(damage);
    const int count = static_cast<int>(earned / step);
    property.OreGetValue = earned - step * static_cast<float>(count);

    const int itemId = static_cast<int>(isGold ? CurrencyPropType::Coin : CurrencyPropType::Gem);
    for (int i = 0; i < count; ++i) DropPickup(itemId, ScatterAround(ore.Position(), kDropReach));
}

SceneObject* OreManager::Wear(SceneObject& ore, int damage) {
    // at() requires a live ore, which the callers check with PropertyOf.
    OreProperty& property = *oreDic.at(ore.Id()).oreProperty;
    property.OreLife -= damage;
    // A complete ore can only crack here, however hard the blow. With a life of 50, a limit of 20
    // and a blow of 60, it cracks at -10 and the next blow breaks it.
    if (!property.isDamage) return property.OreLife <= property.OreLifeDamege ? &Crack(ore) : &ore;
    if (property.OreLife > 0) return &ore;
    Break(ore);
    return nullptr;
}

SceneObject& OreManager::Crack(SceneObject& ore) {
    // This copy of the pointer keeps the state alive while the old entry is erased.
    const auto property = PropertyOf(ore);
    SceneObject& cracked = Instantiate(LoadAsset<Template>(property->OreModelDamege), ore.Parent());
    cracked.SetLocalPosition(ore.LocalPosition());
    property->isDamage = true;
    oreDic.erase(ore.Id());
    oreDic[cracked.Id()] = {cracked, property};
    ore.Destroy();
    return cracked;
}

void OreManager::Break(SceneObject& ore) {
    if (SceneObject* cell = ore.Parent()) {
        if (SceneObject* monster = cell->Find("Monster")) monster->SetActive(true);
        if (PropBase* item = cell->GetInChildren<PropBase>()) item->SetIsCanPickUp(true);
    }
    // Without the entry PropertyOf finds nothing, so Mine, Dig and Crush pass over further hits on
    // this model.
    oreDic.erase(ore.Id());
    ore.Destroy();
}
