#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Guard.h"

namespace engine {

/// Owned callbacks, called in the order they were added. One added during a send waits for the next
/// send; one removed during it is not called; one that throws is reported and the rest still run.
template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;
    using Id = int;

    Id Add(Owner owner, Callback callback) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
        entries_.push_back(std::make_shared<Entry>(Entry{owner, ++lastId_, std::move(callback)}));
        return lastId_;
    }

    void Remove(Id id) {
        for (const auto& entry : entries_) {
            if (entry->id == id) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : entries_) entry->owner = nullptr;
        entries_.clear();
    }

    bool Empty() const {
        for (const auto& entry : entries_) {
            if (entry->owner) return false;
        }
        return true;
    }

    void Send(Arguments... arguments) const {
        // A copy, since a callback may change the list or destroy the signal itself.
        const auto entries = entries_;
        for (const auto& entry : entries) {
            if (entry->owner) Guard(entry->owner, [&] { entry->callback(arguments...); });
        }
    }

private:
    struct Entry {
        Owner owner;
        Id id;
        Callback callback;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
