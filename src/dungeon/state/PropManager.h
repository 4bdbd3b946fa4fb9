#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/framework/ManagerSingleton.h"

class PropBase;
struct PropData;
namespace cfg {
struct Item;
}

/// One prop that has reached the avatar.
struct PropInfo {
    int guid = 0;   // unique within the run
    int cfgId = 0;  // its Item id
};

/// The props of one run: those lying in the dungeon, those queued for its start and those held.
class PropManager : public ManagerSingleton<PropManager> {
public:
    /// Whether props of that Item id wait in the inventory. Throws for an unknown id.
    static bool IsHeldKind(int cfgId);

    void OnSingletonInit() override;

    /// Offers a pickup to the avatar's magnet.
    void CreateMapProp(PropBase* prop);
    void RemoveProp(PropBase* prop);
    /// Takes in a pickup that the avatar has caught.
    void PickUpProp(int propId, PropBase* propBase);
    void AddInitProp(int propId) { InitPropList.push_back(propId); }

    /// Holds a combat prop and uses any other at once. Returns its guid.
    int AddProp(int cfgID);
    void OnAddProp(int guid, int cfgid);

    /// Gives the prop up and announces its use. With `isLiKeUse` the caught pickup takes effect first.
    void UsePropByGuid(int guid, bool isLiKeUse);
    /// Runs the effect of the earliest caught pickup of that kind.
    void UseProp(int propId);
    /// Uses the held prop of that kind that is listed last.
    void UsePropByCfgId(int cfgId);

    bool HasProp(int cfgId) const;
    /// The held props' guids. A new prop takes the place of the one most recently used.
    std::vector<int> GetAllProps() const;
    /// None for an unknown guid.
    const cfg::Item* GetPropCfg(int guid) const;
    /// -1 for an unknown guid.
    int GetWeaponCfgID(int guid) const;
    int GetGuid() { return ++newestGuid; }
    /// A combat prop's tuning. False, with `propData` untouched, when it has none.
    bool GetPropData(int propId, PropData& propData) const;

    std::vector<engine::Handle<PropBase>> PropList;  // entries may be empty
    std::vector<int> InitPropList;                   // Item ids

private:
    friend ManagerSingleton;
    PropManager() = default;

    std::optional<size_t> SlotOf(int guid) const;

    std::map<int, std::vector<engine::Handle<PropBase>>> PickUpPropDic;
    std::vector<std::optional<PropInfo>> PropInfoDic;  // by slot
    std::vector<size_t> freeSlots_;                    // the most recently freed is last
    int newestGuid = 0;
};
