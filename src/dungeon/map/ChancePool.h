#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/map/ChancePoolVisualizer.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

/// Pointers and handles, which can be empty, as against plain values.
template <class T>
concept ObjectReference = !std::is_same_v<T, std::string> && requires(const T& item) {
    item == nullptr;
};

/// An item and its weight.
template <class V>
struct ChancePoolItem {
    V item{};
    float probability = 0;
};

/// A weighted random pool: a draw picks an item in proportion to its chance.
template <class T>
class ChancePool {
public:
    using Entry = ChancePoolItem<T>;
    enum class NormalizationMode : uint8_t { From_0_to_1, _100percents };

    ChancePool() = default;
    explicit ChancePool(T defaultItem) : defaultItem(std::move(defaultItem)) {}
    ChancePool(T defaultItem, int count) : ChancePool(std::move(defaultItem)) { items.reserve(count); }
    /// Takes the entries as they are, in linear time; AddItem searches the pool for each one.
    ChancePool(T defaultItem, std::vector<Entry> entries)
        : defaultItem(std::move(defaultItem)), items(std::move(entries)) {}
    explicit ChancePool(std::vector<Entry> entries) : items(std::move(entries)) {}
    ChancePool(const ChancePool& poolForCopyingFrom) { MakeDeepCopyFrom(poolForCopyingFrom); }

    /// The draw. It gives `defaultItem` when no entry can be chosen.
    T GetItem() const {
        if (!items.empty()) {
            const float drawn = engine::Random().Range(0.0f, Total());
            float running = 0;
            for (const Entry& entry : items) {
                running += entry.probability;
                if (running >= drawn) return entry.item;
            }
        }
        if constexpr (ObjectReference<T>) {
            if (!defaultItem) ShowWarningConsoleMessage();
        }
        return defaultItem;
    }

    void AddItem(const T& item, int chance, bool refreshIfExistsAlready) {
        const auto found = Find(items, item);
        if (found == items.end()) {
            _AddItem(item, static_cast<float>(chance));
        } else if (refreshIfExistsAlready) {
            *found = {item, static_cast<float>(chance)};
        }
        OnPoolChanged();
    }

    /// Removes the last equal entry; false when there is none.
    bool RemoveItem(const T& item) {
        const auto found = std::ranges::find(items.rbegin(), items.rend(), item, &Entry::item);
        if (found == items.rend()) return false;
        items.erase(found.base() - 1);
        OnPoolChanged();
        return true;
    }

    void SetChance(const T& item, float probability, bool addNewItemIfNotExists) {
        if (const auto found = Find(items, item); found != items.end()) {
            *found = {item, probability};
            return;
        }
        if (addNewItemIfNotExists) _AddItem(item, probability);
        OnPoolChanged();
    }

    /// Warns and gives -1 for an item that the pool lacks.
    float GetChance(const T& item) const {
        if (const auto found = Find(items, item); found != items.end()) return found->probability;
        ShowWarningConsoleMessage();
        return -1;
    }

    /// False unless both pools hold the item. Of the source's duplicates the one at the same place wins.
    bool CopyChanceFrom(const T& item, const ChancePool& sourcePool) {
        const auto own = Find(items, item);
        if (own == items.end()) return false;
        const std::vector<Entry>& source = sourcePool.items;
        const auto place = own - items.begin();
        const bool inSamePlace = place < std::ssize(source) && source[place].item == item;
        const auto theirs = inSamePlace ? source.begin() + place : Find(source, item);
        if (theirs == source.end()) return false;
        *own = *theirs;
        OnPoolChanged();
        return true;
    }

    /// Takes the source's entries and default item, and keeps its own name and view.
    void MakeDeepCopyFrom(const ChancePool& source) {
        defaultItem = source.defaultItem;
        items = source.items;
        OnPoolChanged();
    }

    /// Chances that add up to 0 stay as they are.
    void Normalize(NormalizationMode normalizationMode) {
        const float total = Total();
        if (total == 0) return;
        const float whole = normalizationMode == NormalizationMode::_100percents ? 100 : 1;
        for (Entry& entry : items) entry.probability = entry.probability / total * whole;
    }

    void RedrawVisualizer() const {
        if (!visualizer) return;
        std::vector<ChancePoolVisualizer::Slice> slices;
        for (const Entry& entry : items) slices.push_back({TextOf(entry.item), entry.probability});
        visualizer->Refresh(slices, poolName);
    }

    std::string GetPoolInfo() const {
        std::string info = poolName.empty() ? "Pool info." : "Pool info. Name: " + poolName;
        info += fmt::format(" Number of items: {}", items.size());
        for (const Entry& entry : items) info += fmt::format(" {}:{}", TextOf(entry.item), entry.probability);
        return info;
    }
    void ShowPoolInfoInConsole() const { engine::Log::Info(GetPoolInfo()); }

    std::string poolName;
    T defaultItem{};
    engine::Handle<ChancePoolVisualizer> visualizer;

private:
    static auto Find(auto& entries, const T& item) { return std::ranges::find(entries, item, &Entry::item); }

    static std::string TextOf(const T& item) {
        if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", item);
        } else if constexpr (requires { item->Name(); }) {
            return item ? item->Name() : "none";
        } else {
            return "item";
        }
    }

    static void ShowWarningConsoleMessage() {
        using engine::LogLevel;
        for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
            engine::Log::Write(level, "Don't use a pool if it doesn't have at least one item.");
        }
    }

    float Total() const {
        float total = 0;
        for (const Entry& entry : items) total += entry.probability;
        return total;
    }

    void _AddItem(const T& item, float probability) { items.push_back({item, probability}); }
    void OnPoolChanged() const { RedrawVisualizer(); }

    std::vector<Entry> items;
};
