/*
 * Keeps the same pointers in two places that must change together, a list of all resources and
 * lists by lower-case name, so that a search walks one name's resources alone.
 */
#include "assets/res/ResTable.h"

#include "assets/config/ResSearchKeys.h"
#include "assets/res/Res.h"
#include "engine/core/Strings.h"

void ResTable::Add(const std::shared_ptr<Res>& res) {
    all_.push_back(res);
    NameIndex[engine::ToLower(res->AssetName())].push_back(res);
}

bool ResTable::Remove(const std::shared_ptr<Res>& res) {
    if (std::erase(all_, res) == 0) return false;
    // The name must still be the one it was added under, so a resource has to leave the table
    // before its name is cleared.
    const auto named = NameIndex.find(engine::ToLower(res->AssetName()));
    std::erase(named->second, res);
    if (named->second.empty()) NameIndex.erase(named);
    return true;
}

std::shared_ptr<Res> ResTable::GetResBySearchKeys(const ResSearchKeys& keys) const {
    for (const auto& res : Named(keys.AssetName)) {
        if (keys.Match(*res)) return res;
    }
    return nullptr;
}

const ResTable::List& ResTable::Named(const std::string& name) const {
    // Lets an unknown name give a reference too.
    static const List none;
    const auto found = NameIndex.find(name);
    return found == NameIndex.end() ? none : found->second;
}
