/*
 * Maps the names of asset kinds to numeric codes and back, and makes up codes for names outside
 * the fixed list.
 */
#include "assets/config/ObjectAssetTypeCode.h"

#include <algorithm>
#include <array>

#include "engine/content/AssetBundle.h"

namespace {

// In the order of their codes, from 1.
constexpr std::array<std::string_view, ObjectAssetTypeCode::TextAsset> kKinds{
    "template", "audio", "sprite", "scene", "atlas", "model", "texture", "text"};

}  // namespace

int16_t ObjectAssetTypeCode::ToCode(std::string_view type) {
    if (type == engine::AssetBundle::kKind) return AssetBundle;
    const auto found = std::ranges::find(kKinds, type);
    // Positions start at 0 and codes at 1, so "template" is 1 and "text" is 8; 0 stands for
    // unknown.
    return found == kKinds.end() ? 0 : static_cast<int16_t>(found - kKinds.begin() + 1);
}

std::string_view ObjectAssetTypeCode::ToType(int16_t code) {
    return code >= 1 && code <= std::ssize(kKinds) ? kKinds[code - 1] : std::string_view();
}

int16_t ObjectAssetTypeCode::ToIndexCode(std::string_view type) {
    constexpr int kFirstMadeCode = 256, kMadeCodeCount = 32003, kHashFactor = 131;
    if (const int16_t code = ToCode(type); code != 0 || type.empty()) return code;
    int hash = 0;
    // The remainder is at most 32002, so the largest code, 32258, fits an int16_t. "a" gives 256 +
    // 97 = 353. Two names can share a code.
    for (const unsigned char letter : type) hash = (hash * kHashFactor + letter) % kMadeCodeCount;
    return static_cast<int16_t>(kFirstMadeCode + hash);
}
