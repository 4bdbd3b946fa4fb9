#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"

/// Every source of a content folder compiled, decoded and checked, with what each asset names.
class CompiledContent : private engine::AssetSource {
public:
    using Key = engine::ContentFolder::Key;
    using Checks = std::vector<engine::ContentCheck::Function>;

    struct Item {
        const engine::Source* source;
        std::string bytes;
        std::set<Key> uses;
        std::string fault;  // why it cannot be compiled or decoded
        engine::Ref<engine::Asset> decoded;
    };

    /// Runs a world of its own. Throws ContentError with every fault, one to a line.
    CompiledContent(const engine::ContentFolder& folder, const Checks& checks);

    const std::map<Key, Item>& Items() const { return items_; }

private:
    void CompileAll();
    std::vector<std::string> CheckAll(const engine::ContentFolder& folder, const Checks& checks);
    void Check(Item& item, std::vector<std::string>& faults);
    engine::Ref<engine::Asset> Decode(Item& item);
    engine::Ref<engine::Asset> FindAsset(std::string_view kind, std::string_view name) override;

    std::map<Key, Item> items_;
    std::vector<Item*> askers_;  // the assets being decoded or checked, innermost last
};
