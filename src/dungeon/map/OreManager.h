#pragma once

#include <map>
#include <memory>

#include "dungeon/map/MapData.h"
#include "engine/scene/SceneObject.h"

struct OreProperty;

/// An ore's model and its state. Without a model it stands for no ore.
struct Ore {
    engine::Handle<engine::SceneObject> oreGo;
    std::shared_ptr<OreProperty> oreProperty;

    bool operator==(const Ore&) const = default;
};

/// Knows the scene's ores and takes them through their stages: complete, cracked, broken.
///
/// No single blow does more than one stage. A broken ore wakes the monster hidden in its cell and frees
/// the item above it.
class OreManager : public engine::Component {
public:
    /// An ore's first model and the cell that it was built from.
    struct Cell {
        engine::Handle<engine::SceneObject> oreGo;
        MapData data;
    };

    static inline engine::Handle<OreManager> Instance;

    void Register(engine::SceneObject& ore, const MapData& cell);
    /// None for anything but a live ore.
    std::shared_ptr<OreProperty> PropertyOf(const engine::SceneObject& ore) const;
    /// Any live ore with equal chance, or no ore when none is left.
    Ore GetRangeOre() const;

    // The blows. All but Blast pass over an object that is not a live ore.

    /// The avatar's pickaxe: the ore spills its share of coins or gems, sparks and wobbles.
    void Mine(engine::SceneObject& ore, int strength);
    /// A monster's claws: it only sparks. Returns the model that stands afterwards, or none once it broke.
    engine::SceneObject* Dig(engine::SceneObject& ore, int damage);
    /// A falling rock: it only loses life.
    void Crush(engine::SceneObject& ore, int damage);
    /// A landing bomb: it breaks at once, whatever its stage, and spills nothing.
    void Blast(engine::SceneObject& ore);

    /// Spills the coins or gems that this much mining damage has earned.
    void ChangeOre(engine::SceneObject& ore, OreProperty& property, int damage);

    // Both go by the model's object id, so their order is the same in every run.
    std::map<int, Ore> oreDic;   // the live ores
    std::map<int, Cell> mapDic;  // every ore as the map was built

private:
    void Awake() override;
    void Start() override;

    /// Takes life and moves the ore on a stage if that is due. Returns as Dig does.
    engine::SceneObject* Wear(engine::SceneObject& ore, int damage);
    engine::SceneObject& Crack(engine::SceneObject& ore);
    void Break(engine::SceneObject& ore);
};
