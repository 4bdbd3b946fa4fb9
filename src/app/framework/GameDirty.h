#pragma once

#include <map>
#include <vector>

#include "engine/scene/Handle.h"

enum class Game_DIRTY_TYPE { LocalSave };

/// One flag for each thing that can be waiting to be written.
class GameDirty : public engine::Tracked {
public:
    /// The application root's flags, for the layers below it; none before the boot.
    static inline engine::Handle<GameDirty> Current;

    /// The argument only names the enum whose every value gets a flag.
    explicit GameDirty(Game_DIRTY_TYPE) { ClearAll(); }

    void SetDirty(Game_DIRTY_TYPE type) { DirtysDic[type] = true; }
    bool IsDirty(Game_DIRTY_TYPE type) const { return DirtysDic.at(type); }
    void Clear(Game_DIRTY_TYPE type) { DirtysDic[type] = false; }

    void SetAllDirty() {
        for (Game_DIRTY_TYPE key : keys) SetDirty(key);
    }
    void ClearAll() {
        for (Game_DIRTY_TYPE key : keys) Clear(key);
    }

private:
    std::map<Game_DIRTY_TYPE, bool> DirtysDic;
    std::vector<Game_DIRTY_TYPE> keys{Game_DIRTY_TYPE::LocalSave};
};
