#pragma once

#include <vector>

#include "engine/scene/System.h"

namespace engine {

/// Calls `Advance` each frame on those components of class T that are `IsBusy`, so that the idle ones
/// cost nothing. T keeps the flag `onRoster_` for it.
template <class T, Phase kPhase>
class Roster : public System {
public:
    Roster() {
        Schedule(kPhase, [this] { AdvanceAll(); });
    }

    /// It stays on until it is no longer busy.
    void Add(T& member) {
        if (member.onRoster_ || !member.IsBusy()) return;
        member.onRoster_ = true;
        members_.emplace_back(member);
    }

private:
    void AdvanceAll() {
        // By index: a callback may add members, which wait for the next frame.
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            const Handle<T> member = members_[i];
            if (member && member->IsBusy()) member->Advance();
            if (!member || member->IsBusy()) continue;
            member->onRoster_ = false;
            members_[i] = nullptr;
        }
        std::erase_if(members_, [](const auto& member) { return !member; });
    }

    std::vector<Handle<T>> members_;
};

}  // namespace engine
