/*
 * Loads serialized asset configs and answers two questions from them: which bundles a bundle
 * depends on, and which entry matches some search keys. Dependencies are looked up in the groups
 * of all loaded files, a later file before an earlier one, while entries come from an index that a
 * later file leaves as it is. Loading ends in SetSerializeData, which fills both, and Reset drops
 * both together.
 */
#include "assets/config/ResDatas.h"

#include <ranges>

#include "assets/config/AssetBundleSettings.h"
#include "assets/settings/ResServices.h"
#include "assets/settings/ZipFileHelper.h"
#include "engine/content/ContentError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Timer.h"

using namespace engine;

std::vector<std::string> ResDatas::GetAllDependenciesByUrl(const std::string& url) const {
    const std::string name = AssetBundleSettings::AssetBundleUrl2Name(url);
    std::vector<std::string> depends;
    // SetSerializeData stores a file's groups back to front, so this backward walk sees them in
    // file order, the newest file first. Groups A, B and then C, D are stored as B, A, D, C and
    // searched as C, D, A, B.
    for (const AssetDataGroup& group : mAllAssetDataGroup | std::views::reverse) {
        if (group.GetAssetBundleDepends(name, depends)) break;
    }
    return depends;
}

bool ResDatas::LoadFromFile(const std::string& path) {
    std::optional<SerializeData> data;
    try {
        const auto bytes = ResServices::Get<IZipFileHelper>().OpenReadStream(path);
        // A missing stream joins the path of unreadable data, so both end in the same log lines
        // and in false.
        if (!bytes) throw ContentError("DeserializeBinary Failed!");
        data = ResServices::Get<IBinarySerializer>().DeserializeBinary(path, *bytes);
    } catch (const ContentError& error) {
        Log::Warning(error.what());
        Log::Error("Failed Deserialize AssetDataTable:" + path);
        return false;
    }
    if (!data) {
        Log::Error("Failed Load AssetDataTable:" + path);
        return false;
    }
    Log::Info("Load AssetConfig From File:" + path);
    SetSerializeData(*data);
    // A file that was read but holds no groups gives false as well, and SetSerializeData has then
    // changed nothing.
    return !data->mAssetDataGroup.empty();
}

void ResDatas::Reset() {
    for (AssetDataGroup& group : mAllAssetDataGroup | std::views::reverse) group.Reset();
    mAllAssetDataGroup.clear();
    mAssetDataTable.reset();
}

void ResDatas::LoadFromFileAsync(const std::string& path, Owner owner, std::function<void()> done) {
    const auto load = [this, path, owner, done = std::move(done)] {
        // The result is dropped, so `done` runs after a failed load too and gets no sign of it.
        LoadFromFile(path);
        if (owner && done) done();
    };
    Timer::After(this, 0, load, Clock::Real);
}

const AssetData* ResDatas::GetAssetData(const ResSearchKeys& resSearchKeys) {
    if (!mAssetDataTable) {
        mAssetDataTable.emplace();
        for (const AssetDataGroup& group : mAllAssetDataGroup | std::views::reverse) {
            for (const AssetData& data : group.AssetDatas()) mAssetDataTable->Add(data);
        }
    }
    return mAssetDataTable->GetAssetDataByResSearchKeys(resSearchKeys);
}

int ResDatas::AddAssetBundleName(const std::string& abName, std::vector<std::string> depends,
                                 AssetDataGroup*& group) {
    // A deque keeps its elements in place while it grows at the end, so the pointer given out
    // stays valid until Reset.
    group = &mAllAssetDataGroup.emplace_back(AssetDataGroup::SerializeData{abName});
    return group->AddAssetBundleName(abName, std::move(depends));
}

void ResDatas::SetSerializeData(const SerializeData& data) {
    if (data.mAssetDataGroup.empty()) return;
    // A lookup before any file was loaded leaves an empty index, which must not stand in for a file's.
    const bool isFirst = !mAssetDataTable || mAllAssetDataGroup.empty();
    for (const auto& group : data.mAssetDataGroup | std::views::reverse)
        mAllAssetDataGroup.emplace_back(group);
    if (!isFirst) return;
    mAssetDataTable.emplace();
    for (const auto& group : data.mAssetDataGroup) {
        for (const AssetData& entry : group.mAssetDataArray) mAssetDataTable->Add(entry);
    }
}

ResDatas::SerializeData ResDatas::GetSerializeData() const {
    SerializeData data;
    for (const auto& group : mAllAssetDataGroup) data.mAssetDataGroup.push_back(group.GetSerializeData());
    return data;
}

void ResDatas::Save(const std::string& outPath) const {
    WriteFile(outPath, BinarySerializer().SerializeBinary(GetSerializeData()));
}
