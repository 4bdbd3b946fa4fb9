#pragma once

#include <memory>

#include "app/framework/GameDirty.h"
#include "data/save/Sections.h"

/// Holds a section, shared with its manager, or nothing. Every assignment marks the save dirty.
template <class Section>
class SaveSlot {
public:
    const std::shared_ptr<Section>& Get() const { return section_; }

    SaveSlot& operator=(std::shared_ptr<Section> section) {
        section_ = std::move(section);
        if (GameDirty::Current) GameDirty::Current->SetDirty(Game_DIRTY_TYPE::LocalSave);
        return *this;
    }

private:
    std::shared_ptr<Section> section_;
};

/// The save record: all of the player's progress.
struct LocalSaveDate {
    SaveSlot<::DungenoInfo> DungenoInfo;
    SaveSlot<::UserInfo> UserInfo;
    SaveSlot<::SkinShopInfo> SkinShopInfo;
    SaveSlot<::RankInfo> RankInfo;
    SaveSlot<::DeadDayInfo> DeadDayInfo;
};
