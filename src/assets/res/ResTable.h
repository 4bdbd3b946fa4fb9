#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Res;
class ResSearchKeys;

/// Resources in the order they were added, with an index by name.
class ResTable {
public:
    using List = std::vector<std::shared_ptr<Res>>;

    void Add(const std::shared_ptr<Res>& res);
    /// False when it was not in the table.
    bool Remove(const std::shared_ptr<Res>& res);

    /// The first that matches.
    std::shared_ptr<Res> GetResBySearchKeys(const ResSearchKeys& keys) const;
    /// Those under a name in lower case.
    const List& Named(const std::string& name) const;
    const List& All() const { return all_; }

private:
    List all_;
    std::unordered_map<std::string, List> NameIndex;
};
