/*
 * Keeps one save record in memory and carries it between `Settings` and the save file, with
 * SaveFormat turning it into text and FileArchiveAccessor moving the bytes. While `Settings` is
 * null, SaveConfig and HasKey return false, so LoadConfig comes first. In LoadConfig and
 * ReplaceConfig a null record does not displace the one in memory.
 */
#include "data/save/LocalSetting.h"

#include "app/framework/Shutdown.h"
#include "data/save/FileArchiveAccessor.h"
#include "data/save/SaveFormat.h"
#include "engine/content/ContentError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void KeepDamaged(const Path& file) {
    const std::string firstName = file.string() + ".damaged";
    Path kept = firstName;
    std::error_code error;
    // Numbers start at 2 because the first copy has none: with "LocalSetting.damaged" and
    // "LocalSetting.damaged.2" present, the next one ends in ".3".
    for (int number = 2; fs::exists(kept, error); ++number) kept = fmt::format("{}.{}", firstName, number);
    // Moving needs neither room on the disk nor a readable file.
    if (!fs::copy_file(file, kept, error)) fs::rename(file, kept, error);
    if (!error) Log::Warning("The damaged save is kept as {}", kept.string());
}

/// A world without a data folder keeps the save in memory, as it does its preferences, and never takes the
/// folder it was started from for its own.
bool HasDataFolder() {
    return !FileArchiveAccessor::GetPersistentDataPath().empty();
}

}  // namespace

void LocalSetting::LoadConfig() {
    // Set before the early returns below, so that each path leaves a record to work with.
    Settings = std::make_shared<LocalSaveDate>();
    AtShutdown([] {
        Settings.reset();
        writesFailing_ = false;
    });
    if (!HasDataFolder()) return;

    const Path file = Path(FileArchiveAccessor::GetPersistentDataPath()) / LocalSettingFile;
    std::error_code error;
    // An error here means that the file may exist, so only a plain absence leads to writing a new
    // one.
    if (!fs::exists(file, error) && !error) {
        SaveConfig();
        return;
    }

    std::string text;
    std::shared_ptr<LocalSaveDate> record;
    if (!FileArchiveAccessor::LoadInPersistentDataPath(LocalSettingFile, text) || !Parse(text, record)) {
        KeepDamaged(file);
        // The sections before the fault have set the flag, though none of them is kept.
        if (GameDirty::Current) GameDirty::Current->Clear(Game_DIRTY_TYPE::LocalSave);
    }
    // Blank text or `null` parses to no record, which keeps the empty one from above and makes no
    // damaged copy.
    if (record) Settings = std::move(record);
}

bool LocalSetting::SaveConfig() {
    if (!Settings) return false;
    if (!HasDataFolder()) return true;
    try {
        FileArchiveAccessor::SvaeInPersistentDataPath(LocalSettingFile, SaveFormat::Write(*Settings));
        writesFailing_ = false;
    } catch (const std::system_error& error) {
        if (!writesFailing_) Log::Error("The game is not saved: {}", error.what());
        writesFailing_ = true;
    }
    return !writesFailing_;
}

// The key must match in case too; an unknown key, or a section that was `null` in the file, gives
// false.
bool LocalSetting::HasKey(std::string_view key) {
    if (!Settings) return false;
    return (key == SaveKey::DungenoInfo && Settings->DungenoInfo.Get()) ||
           (key == SaveKey::UserInfo && Settings->UserInfo.Get()) ||
           (key == SaveKey::SkinShopInfo && Settings->SkinShopInfo.Get()) ||
           (key == SaveKey::RankInfo && Settings->RankInfo.Get()) ||
           (key == SaveKey::DeadDayInfo && Settings->DeadDayInfo.Get());
}

std::shared_ptr<LocalSaveDate> LocalSetting::ResolveConfig(std::string_view json) {
    std::shared_ptr<LocalSaveDate> record;
    if (Parse(json, record)) Log::Info(record ? "存档解析成功" : "解析后的存档为空");
    return record;
}

void LocalSetting::ReplaceConfig(std::shared_ptr<LocalSaveDate> record) {
    if (!record) return Log::Error("存档为空");
    Settings = std::move(record);
    SaveConfig();
}

bool LocalSetting::Parse(std::string_view text, std::shared_ptr<LocalSaveDate>& record) {
    try {
        // An exception leaves `record` untouched, as the assignment comes after Read returns.
        record = SaveFormat::Read(LocalSettingFile, text);
        return true;
    } catch (const ContentError& error) {
        Log::Error("存档解析失败{}", text);
        Log::Info(error.what());
        return false;
    }
}
