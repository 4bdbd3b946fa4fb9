/*
 * Keeps a run's props in slots that are reused. A caught pickup is queued under its Item id, then
 * AddProp gives the prop a guid and a slot, and OnAddProp either announces it and leaves it held
 * or uses it on the spot. Both ways of using a prop end in UsePropByGuid, which empties the slot,
 * frees it for the next prop and sends the event.
 */
#include "dungeon/state/PropManager.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "dungeon/props/PropBase.h"
#include "dungeon/props/PropEffect.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kHeldItemType = 1;

}  // namespace

bool PropManager::IsHeldKind(int cfgId) {
    return ConfigManager::Tab().ItemConfig[cfgId].ItemType == kHeldItemType;
}

void PropManager::OnSingletonInit() {
    PropList.clear();
    PropInfoDic.clear();
    // These are indexes into PropInfoDic, so the two have to be cleared together.
    freeSlots_.clear();
    newestGuid = 0;
}

void PropManager::CreateMapProp(PropBase* prop) {
    PropList.emplace_back(prop);
}

void PropManager::RemoveProp(PropBase* prop) {
    const auto found = std::ranges::find(PropList, Handle<PropBase>(prop));
    if (found != PropList.end()) PropList.erase(found);
}

void PropManager::PickUpProp(int propId, PropBase* propBase) {
    // Queued before AddProp, because a prop that is not held is used inside that call, and UseProp
    // looks for its pickup here.
    PickUpPropDic[propId].emplace_back(propBase);
    AddProp(propId);
}

int PropManager::AddProp(int cfgID) {
    const PropInfo info{GetGuid(), cfgID};
    if (freeSlots_.empty()) {
        PropInfoDic.emplace_back(info);
    } else {
        // The slot freed last is filled first. Once slots 0 and 2 of three are freed in that
        // order, new props go to 2, then 0, then a new slot 3.
        PropInfoDic[freeSlots_.back()] = info;
        freeSlots_.pop_back();
    }
    OnAddProp(info.guid, cfgID);
    // For a prop that was used at once the guid is already given up, and a lookup finds nothing.
    return info.guid;
}

void PropManager::OnAddProp(int guid, int cfgid) {
    if (IsHeldKind(cfgid)) {
        EventMgr::SendEvent(EventEnum::DungenoPropGet, {cfgid});
    } else {
        UsePropByGuid(guid, /*isLiKeUse=*/true);
    }
}

void PropManager::UsePropByGuid(int guid, bool isLiKeUse) {
    const std::optional<size_t> slot = SlotOf(guid);
    if (!slot) return;
    // Copied out, since the event still needs it after the slot is emptied.
    const int cfgId = PropInfoDic[*slot]->cfgId;
    if (isLiKeUse) UseProp(cfgId);
    PropInfoDic[*slot].reset();
    freeSlots_.push_back(*slot);
    EventMgr::SendEvent(EventEnum::DungenPropUse, {cfgId});
}

void PropManager::UseProp(int propId) {
    const auto caught = PickUpPropDic.find(propId);
    if (caught == PickUpPropDic.end()) return Log::Info("没有这个道具，道具ID{0}", propId);
    const Handle<PropBase> pickup = caught->second.front();
    // The entry goes before the effect runs, and an emptied list goes with its key, so a list that
    // is found here has a front.
    caught->second.erase(caught->second.begin());
    if (caught->second.empty()) PickUpPropDic.erase(caught);
    // A held prop's pickup is long gone, and had no effect of its own.
    if (pickup) pickup->PropFunction();
}

void PropManager::UsePropByCfgId(int cfgId) {
    if (!HasProp(cfgId)) return Log::Info("当前角色身上不存在CfgId为:{0}的道具", cfgId);
    const std::vector<int> guids = GetAllProps();
    // Searches from the highest slot down, which need not hold the newest prop. HasProp has made
    // sure of a match, so `last` can be dereferenced.
    const auto last =
        std::find_if(guids.rbegin(), guids.rend(), [&](int guid) { return GetWeaponCfgID(guid) == cfgId; });
    UsePropByGuid(*last, /*isLiKeUse=*/false);
}

bool PropManager::HasProp(int cfgId) const {
    return std::ranges::any_of(PropInfoDic, [=](const auto& info) { return info && info->cfgId == cfgId; });
}

std::vector<int> PropManager::GetAllProps() const {
    std::vector<int> guids;
    for (const auto& info : PropInfoDic) {
        if (info) guids.push_back(info->guid);
    }
    return guids;
}

const cfg::Item* PropManager::GetPropCfg(int guid) const {
    const std::optional<size_t> slot = SlotOf(guid);
    return slot ? &ConfigManager::Tab().ItemConfig[PropInfoDic[*slot]->cfgId] : nullptr;
}

int PropManager::GetWeaponCfgID(int guid) const {
    const std::optional<size_t> slot = SlotOf(guid);
    return slot ? PropInfoDic[*slot]->cfgId : -1;
}

std::optional<size_t> PropManager::SlotOf(int guid) const {
    for (size_t slot = 0; slot < PropInfoDic.size(); ++slot) {
        if (PropInfoDic[slot] && PropInfoDic[slot]->guid == guid) return slot;
    }
    return std::nullopt;
}

bool PropManager::GetPropData(int propId, PropData& propData) const {
    const auto effect = LoadAsset<PropEffect>(std::to_string(propId));
    if (effect) propData = effect->propData;
    return effect != nullptr;
}
