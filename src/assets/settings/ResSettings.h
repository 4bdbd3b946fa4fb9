/*
 * Gives the installed game's answers to IResSettings, where the editor's part is left empty:
 * simulation is off, and lookups of assets by path find nothing. The folder paths are filled in on
 * first request and returned by reference from this object, so it must outlive those who keep the
 * references.
 */
#pragma once

#include "assets/settings/IResSettings.h"

/// The resource kit's settings in the installed game, taken from the running world's platform.
class ResSettings : public IResSettings {
public:
    bool SimulationMode() const override { return false; }
    // The request is dropped, so SimulationMode stays false whatever a caller asks for.
    void SetSimulationMode(bool) override {}
    std::string PathPrefix() const override { return {}; }

    const std::string& PersistentDataPath() override;
    const std::string& StreamingAssetsPath() override;
    const std::string& PersistentDataPath4Res() override { return MakeFolderOnce(resPath_, "Res/"); }
    const std::string& PersistentDataPath4Photo() override { return MakeFolderOnce(photoPath_, "Photos\\"); }
    std::string GetResPathInPersistentOrStream(const std::string& relativePath) override;

    std::string GetParentDir(std::string dir, int floor) const override;
    void GetFileInFolder(const std::string& dirName, const std::string& fileName,
                         std::vector<std::string>* outResult) const override;
    std::unique_ptr<IResDatas> BuildEditorDataTable() const override;
    std::string AssetPath2Name(std::string_view assetPath) const override;
    std::string GetPlatformName() const override;

    std::vector<std::string> GetAssetPathsFromAssetBundleAndAssetName(std::string_view,
                                                                      std::string_view) const override {
        return {};
    }
    using IResSettings::LoadAssetAtPath;
    // The template overload casts this null pointer, so it gives null for every asset type too.
    engine::Ref<engine::Asset> LoadAssetAtPath(std::string_view, std::string_view) const override {
        return nullptr;
    }

    TypedText PasswordField(std::string value) const override;
    TypedText TextField(std::string value) const override;
    TypedText TextArea(std::string value) const override;

    void AddABInfo2ResDatas(IResDatas&, const std::vector<std::string>&) const override {}

private:
    // Shared by the Res and photo folders; `cached` is the member that belongs to `name`.
    const std::string& MakeFolderOnce(std::string& cached, const char* name);

    // An empty string means "not asked for yet". Once filled, a path is not worked out again, even
    // if another world becomes current.
    std::string persistentDataPath_, streamingAssetsPath_, resPath_, photoPath_;
};
