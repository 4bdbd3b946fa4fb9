#pragma once

#include <cstdint>
#include <string_view>

/// The numbers by which a config file tells the kinds of asset apart.
struct ObjectAssetTypeCode {
    enum : int16_t { Template = 1, AudioClip, Sprite, Scene, SpriteAtlas, Mesh, Texture2D, TextAsset };
    static constexpr int16_t AssetBundle = TextAsset;

    /// 0 for a kind without a fixed code.
    static int16_t ToCode(std::string_view type);
    /// Empty for any other number.
    static std::string_view ToType(int16_t code);

    /// The fixed code, or else one made from the kind's name, so that a material and a clip that
    /// share a name are still told apart. 0 only for no kind.
    static int16_t ToIndexCode(std::string_view type);
};
