#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map by id that is walked in the order in which its keys were first added.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<int, Value>;

    bool contains(int key) const { return places_.contains(key); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// None for an absent key.
    const Value* Find(int key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? nullptr : &entries_[place->second].second;
    }

    /// Adds an absent key at the end, with the default value.
    Value& operator[](int key) {
        const auto [place, added] = places_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value{});
        return entries_[place->second].second;
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> places_;
};
