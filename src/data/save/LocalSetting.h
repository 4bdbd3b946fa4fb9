#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/save/LocalSaveDate.h"

/// The save record in memory and its file. A manager takes its section when `HasKey` says it is there,
/// and assigns it back after each change; the application root then writes the file.
class LocalSetting {
public:
    /// None only before LoadConfig.
    static inline std::shared_ptr<LocalSaveDate> Settings;

    /// Reads the file, or writes an empty one. A file that cannot be read or parsed gives an empty
    /// record, and is kept as "LocalSetting.damaged" (then ".damaged.2" and so on). A world without a data
    /// folder has no file: its record stays in memory.
    static void LoadConfig();
    /// False when the write failed, which leaves the old file. A run of failures is logged once.
    static bool SaveConfig();

    /// Whether the record holds the section of that `SaveKey`.
    static bool HasKey(std::string_view key);

    /// Parses a save's text and logs the outcome; none when it is empty or broken.
    static std::shared_ptr<LocalSaveDate> ResolveConfig(std::string_view json);
    /// Takes the record in place of `Settings` and writes it at once.
    static void ReplaceConfig(std::shared_ptr<LocalSaveDate> record);

private:
    static constexpr const char* LocalSettingFile = "LocalSetting";

    /// False, after logging why, when the text is broken.
    static bool Parse(std::string_view text, std::shared_ptr<LocalSaveDate>& record);

    static inline bool writesFailing_ = false;
};
