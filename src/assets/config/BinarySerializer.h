#pragma once

#include <optional>
#include <string_view>

#include "assets/config/AssetData.h"

/// Turns a bundle config into an object stream and back.
class IBinarySerializer {
public:
    virtual ~IBinarySerializer() = default;

    virtual std::string SerializeBinary(const ConfigSerializeData& data) const = 0;
    /// None for a sound stream that holds something else; throws ContentError for an unsound one.
    virtual std::optional<ConfigSerializeData> DeserializeBinary(const std::string& file,
                                                                 std::string_view bytes) const = 0;
};

/// The config as an [MS-NRBF] stream. What it reads may come from a download, so it checks every index
/// and refuses a bundle name that would leave its folder.
class BinarySerializer : public IBinarySerializer {
public:
    std::string SerializeBinary(const ConfigSerializeData& data) const override;
    std::optional<ConfigSerializeData> DeserializeBinary(const std::string& file,
                                                         std::string_view bytes) const override;
};
