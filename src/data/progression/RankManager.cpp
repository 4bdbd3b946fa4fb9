/*
 * Draws a value for each region in the table, sorts the regions by it and stores them in that
 * order, so a rank is simply a position in RankValueDic. A new ranking is rolled when the player
 * selects a region and when DundenoLevelChange arrives. Only the selection also saves it.
 */
#include "data/progression/RankManager.h"

#include <algorithm>

#include "app/framework/EventMgr.h"
#include "app/framework/TableIds.h"
#include "data/Amounts.h"
#include "data/config/ConfigManager.h"
#include "data/save/LocalSetting.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

using namespace engine;

void RankManager::OnSingletonInit() {
    LoadLocalSetting();
    EventMgr::AddEvent(EventEnum::DundenoLevelChange, {this, &RankManager::OnDundenoLevelChange});
}

void RankManager::Dispose() {
    // Named first: once this has expired, it no longer matches the handler that it added.
    const EventHandler handler{this, &RankManager::OnDundenoLevelChange};
    ManagerSingleton::Dispose();
    EventMgr::RemoveEvent(EventEnum::DundenoLevelChange, handler);
}

void RankManager::LoadLocalSetting() {
    RankInfo = LocalSetting::HasKey(SaveKey::RankInfo)
                   ? LocalSetting::Settings->RankInfo.Get()
                   : std::make_shared<::RankInfo>(::RankInfo{.SelectAreaId = RankInfo::kNoArea});
}

void RankManager::SaveLocalSetting() {
    LocalSetting::Settings->RankInfo = RankInfo;
}

void RankManager::SelectRankArea(int cfgId) {
    if (cfgId == RankInfo::kNoArea) return;
    // The id comes first because CalcRanking reads it, and the roll comes before RankAreaSelect so
    // that its listeners find the new values. They get RankChange before it.
    RankInfo->SelectAreaId = cfgId;
    CalcRanking();
    EventMgr::SendEvent(EventEnum::RankAreaSelect);
    SaveLocalSetting();
}

bool RankManager::IsAlreadSlectArea() const {
    return RankInfo->SelectAreaId != RankInfo::kNoArea;
}

void RankManager::CalcRanking() {
    Log::Info("CalcRanking");
    // With no region chosen, the stored values stay and no event is sent.
    if (!IsAlreadSlectArea()) return;

    using Entry = OrderedMap<int>::Entry;
    std::vector<Entry> values;
    for (const cfg::RankList& region : ConfigManager::Tab().RankListConfig.DataList()) {
        // With a BaseNum of 100 and a draw of 7 a region gets 107; with a bonus of 20 the player's
        // own would get 127. Sums stop at the limits of int instead of wrapping.
        int value = SaturatingAdd(region.BaseNum, Random().Range(region.GrowthMin, region.GrowthMax));
        if (region.ID == RankInfo->SelectAreaId) {
            const int bonus = ConfigManager::Instance().GetCommonValue(CommonId::RANKING_PASS_DUN_ADD_VALUE);
            value = SaturatingAdd(value, bonus);
        }
        values.emplace_back(region.ID, value);
    }
    // The largest value comes first, and equal values keep the table's order.
    std::ranges::stable_sort(values, std::greater(), &Entry::second);

    // Emptied first, so that the entries go in by rank and none keeps its old place.
    RankInfo->RankValueDic = {};
    for (const auto& [id, value] : values) RankInfo->RankValueDic[id] = value;
    EventMgr::SendEvent(EventEnum::RankChange);
}

int RankManager::GetRankValue(int cfgId) const {
    const int* value = RankInfo->RankValueDic.Find(cfgId);
    return value ? *value : 0;
}

int RankManager::GetRankNum(int cfgId) const {
    int rank = 1;
    for (const auto& [id, value] : RankInfo->RankValueDic) {
        // If the stored order is regions 3, 1, 2, then region 1 has rank 2.
        if (id == cfgId) return rank;
        ++rank;
    }
    Log::Error("未找到cfgId为:{0}的数据", cfgId);
    return 1;
}

int RankManager::GetRankNum() const {
    // Answers -1 itself, so that the other overload does not log an error for a region that was
    // never chosen.
    return IsAlreadSlectArea() ? GetRankNum(RankInfo->SelectAreaId) : -1;
}

void RankManager::OnDundenoLevelChange(const Arguments&) {
    CalcRanking();
}
