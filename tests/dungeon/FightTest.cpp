/*
 * Provides an empty square floor with the start in its middle, and monster and weapon tables with
 * known numbers. The constructor writes all of this before any launch, so a test can still edit
 * `map` or `level` until it calls BeginFight. After that, Spawn places a monster relative to the
 * avatar, and Stand builds on Spawn to hold one still until it is awake.
 */
#include "dungeon/FightTest.h"

#include <fmt/format.h>

#include "dungeon/map/MapCreate.h"
#include "dungeon/monsters/Spawning.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneGraph.h"

using namespace engine;

namespace {

constexpr int kMapSize = 31;  // cells

// Ids above 2000 are the bosses. They get a picture and 500 life, the others an empty picture and
// 30 life.
std::string MonsterRow(int id) {
    return fmt::format(R"({{"MonsterId": {0}, "MonsterName": "No. {0}", "MonsterType": 1,
        "MonsterImg": "{1}", "MonsterModel": "Monster{0}", "MonsterModelSize": 10000, "MonsterLife": {2},
        "MonsterMove": 30, "MonsterAttack": 5, "MonsterDig": 15, "MonsterDigSpeed": 1, "MonsterMoveType": 1,
        "MonsterDrop_Energy_small": 3, "MonsterDrop_Energy_large": 1, "MonsterWaveRate": 0}})",
                       id, id > 2000 ? fmt::format("Icon_Boss{}", id) : "", id > 2000 ? 500 : 30);
}

}  // namespace

FightTest::FightTest() {
    map.assign(kMapSize, std::string(kMapSize, '.'));
    // 31 / 2 is 15, which leaves 15 cells on every side of the start.
    map[kMapSize / 2][kMapSize / 2] = 'S';

    std::vector<std::string> rows;
    for (int id : {1005, 1010, 1020, 1030, 1040, 1050, 1060, 2010, 2020, 2030}) {
        rows.push_back(MonsterRow(id));
        Override(fmt::format("clips/monsters/{}Rouse.json", id), R"({"length": 0.5, "tracks": {}})");
    }
    Override("tables/monsterconfig.json", fmt::format("[{}]", fmt::join(rows, ",")));
    Override("tables/weaponconfig.json", R"([{"WeaponId": 101, "WeaponType": 1, "WeaponModel": "Bullet",
        "WeaponModelSize": 10000, "WeaponSpeed": 60, "WeaponAttack": 10, "WeaponWay": 0, "WeaponCross": 1,
        "WeaponRewardPool": 1}])");
}

void FightTest::BeginFight() {
    Land();
    MapCreate::Instance->meshSurface->Build();
}

FightTest::Monster FightTest::Spawn(int id, const Vec3& offset) {
    const Monster monster = SpawnMonster(id, AvatarPosition() + offset).Get<AIData>();
    // A monster has no stats until it has started, so callers could not read its life without
    // these frames.
    RunFrames();
    return monster;
}

FightTest::Monster FightTest::Stand(int id, const Vec3& offset) {
    const Monster monster = Spawn(id, offset);
    // The speed is taken away before the wait, so that the monster is still at its offset when it
    // wakes.
    monster->agent->speed = 0;
    // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(RunUntil([&] { return monster->State != AIState::Rouse; }));
    return monster;
}

void FightTest::RunToClock(int time) {
    ASSERT_TRUE(RunUntil([&] { return Director().Time >= time; }, time + 2));
}

std::vector<SceneObject*> FightTest::RootsNamed(std::string_view name) {
    std::vector<SceneObject*> roots = SceneGraph::Current().Roots();
    std::erase_if(roots, [&](const SceneObject* root) { return root->Name() != name; });
    return roots;
}
