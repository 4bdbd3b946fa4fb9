#pragma once

#include <map>

#include "app/framework/SingleTon.h"

class AIData;

/// The monsters that the avatar's mining has uncovered and that have not died, by their object's id.
class MonsterManager : public SingleTon<MonsterManager> {
public:
    using MonsterMap = std::map<int, engine::Handle<AIData>>;

    /// The first registration of an id stays.
    void AddMonster(int id, engine::Handle<AIData> data) { _monsterDataList.emplace(id, data); }
    void RemoveMonster(int id) { _monsterDataList.erase(id); }
    /// Monsters that outlived an earlier run read as none.
    const MonsterMap& GetMonsterList() const { return _monsterDataList; }

private:
    MonsterMap _monsterDataList;
};
