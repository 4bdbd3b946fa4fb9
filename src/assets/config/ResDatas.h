#pragma once

#include <deque>
#include <optional>

#include "assets/config/AssetDataGroup.h"
#include "assets/config/AssetDataTable.h"
#include "assets/config/IResDatas.h"

/// The groups of the config files that were loaded, with the asset index of the first.
class ResDatas : public IResDatas {
public:
    using SerializeData = ConfigSerializeData;

    static constexpr const char* FileName = "asset_bundle_config.bin";

    std::vector<std::string> GetAllDependenciesByUrl(const std::string& url) const override;
    bool LoadFromFile(const std::string& path) override;
    void Reset() override;
    void LoadFromFileAsync(const std::string& path, engine::Owner owner, std::function<void()> done) override;
    const AssetData* GetAssetData(const ResSearchKeys& resSearchKeys) override;
    int AddAssetBundleName(const std::string& abName, std::vector<std::string> depends,
                           AssetDataGroup*& group) override;

    void SetSerializeData(const SerializeData& data);
    SerializeData GetSerializeData() const;
    /// Throws when the file cannot be written.
    void Save(const std::string& outPath) const;

private:
    std::deque<AssetDataGroup> mAllAssetDataGroup;
    std::optional<AssetDataTable> mAssetDataTable;
};
