#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

class IResDatas;

/// What the resource kit knows of folders and of the platform. Every folder ends with a separator.
class IResSettings {
public:
    /// A debug field after this frame's typing.
    struct TypedText {
        std::string value, shown;
    };

    virtual ~IResSettings() = default;

    /// Whether assets come from their sources in an editor; never in the game.
    virtual bool SimulationMode() const = 0;
    virtual void SetSimulationMode(bool simulate) = 0;
    virtual std::string PathPrefix() const = 0;

    virtual const std::string& PersistentDataPath() = 0;
    /// The data folder inside the installed package.
    virtual const std::string& StreamingAssetsPath() = 0;
    /// These two folders are made when they are first asked for.
    virtual const std::string& PersistentDataPath4Res() = 0;
    virtual const std::string& PersistentDataPath4Photo() = 0;
    virtual std::string GetResPathInPersistentOrStream(const std::string& relativePath) = 0;

    /// `dir`, `floor` levels up.
    virtual std::string GetParentDir(std::string dir, int floor) const = 0;
    /// Appends the files that match the pattern `fileName`, a folder's own before those below it.
    virtual void GetFileInFolder(const std::string& dirName, const std::string& fileName,
                                 std::vector<std::string>* outResult) const = 0;
    virtual std::unique_ptr<IResDatas> BuildEditorDataTable() const = 0;
    /// The file's stem in lower case.
    virtual std::string AssetPath2Name(std::string_view assetPath) const = 0;
    virtual std::string GetPlatformName() const = 0;

    // Only an editor has assets by path, so the game finds none.
    virtual std::vector<std::string> GetAssetPathsFromAssetBundleAndAssetName(
        std::string_view abRAssetName, std::string_view assetName) const = 0;
    virtual engine::Ref<engine::Asset> LoadAssetAtPath(std::string_view assetPath,
                                                       std::string_view assetType) const = 0;
    template <class T>
    engine::Ref<T> LoadAssetAtPath(std::string_view assetPath) const {
        return std::dynamic_pointer_cast<const T>(LoadAssetAtPath(assetPath, T::kKind));
    }

    // Immediate-mode fields: call one every frame with the value that it last gave.
    virtual TypedText PasswordField(std::string value) const = 0;
    virtual TypedText TextField(std::string value) const = 0;
    virtual TypedText TextArea(std::string value) const = 0;

    virtual void AddABInfo2ResDatas(IResDatas& assetBundleConfigFile,
                                    const std::vector<std::string>& abNames) const = 0;
};
