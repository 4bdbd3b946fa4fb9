#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/save/LocalSaveDate.h"

/// The save record as one compact JSON object.
struct SaveFormat {
    static std::string Write(const LocalSaveDate& record);

    /// None for a blank text or `null`. Throws ContentError, which names `file` and the place, for bad
    /// syntax or a value of the wrong kind.
    static std::shared_ptr<LocalSaveDate> Read(const std::string& file, std::string_view text);
};
