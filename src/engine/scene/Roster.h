#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/System.h"

namespace engine {

/// In one phase, calls `Advance` on those components of class T that are `IsBusy`, in creation order.
/// The idle ones cost nothing.
template <class T, Phase kPhase>
class Roster : public System {
public:
    Roster() {
        Schedule(kPhase, [this] { AdvanceAll(); });
    }

    /// It is on from the phase's next run until it is no longer busy. Adding it twice does no harm.
    void Add(T& component) {
        if (component.IsBusy()) newcomers_.push_back({component.Id(), component});
    }

private:
    struct Member {
        int64_t id;
        Handle<T> component;
    };

    static bool IsIdle(const Member& member) { return !member.component || !member.component->IsBusy(); }

    void AdmitNewcomers() {
        for (const Member& newcomer : newcomers_) {
            const auto place = std::ranges::lower_bound(members_, newcomer.id, {}, &Member::id);
            if (place == members_.end() || place->id != newcomer.id) members_.insert(place, newcomer);
        }
        newcomers_.clear();
    }

    void AdvanceAll() {
        AdmitNewcomers();
        for (Member& member : members_) {
            if (IsIdle(member)) {
                member.component = nullptr;
            } else {
                Guard(member.component, [&] { member.component->Advance(); });
            }
        }
        std::erase_if(members_, [](const Member& member) { return !member.component; });
    }

    std::vector<Member> members_, newcomers_;
};

}  // namespace engine
