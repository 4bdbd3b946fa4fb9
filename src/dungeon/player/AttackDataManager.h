#pragma once

#include <memory>

#include "app/framework/SingleTon.h"
#include "data/config/Properties.h"

/// Holds the avatar's live stats, which everything in a run reads and changes.
class AttackDataManager : public SingleTon<AttackDataManager> {
public:
    AttackDataManager() { ResetPlayerProperty(); }

    /// Replaces the stats with the Role table's. An avatar that still exists keeps the old ones.
    void ResetPlayerProperty();

    std::shared_ptr<PlayerProperty> playerProperty;
};
