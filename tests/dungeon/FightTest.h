#pragma once

#include "dungeon/DungeonTest.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "dungeon/run/TimeBlow.h"

/// A dungeon test on an open floor, 46 units square, with monsters of round numbers.
///
/// A monster has 30 life and a boss 500. All hurt for 5, dig for 15, walk 3 units a second, rouse for half
/// a second and leave one big and three small energy balls. The weapon would fire every second for 10,
/// but has no shots until a test gives it some.
class FightTest : public DungeonTest {
protected:
    using Monster = engine::Handle<AIData>;

    static constexpr int kOozeling = 1005, kHound = 1010, kMole = 1030, kBigOoze = 1060;
    static constexpr int kIronhorn = 2010, kStonegaze = 2020, kBoneKing = 2030;

    FightTest();

    /// Lands, with the blasted landing spot walkable at once.
    void BeginFight();
    /// A monster that has started, that far from the avatar.
    Monster Spawn(int id, const engine::Vec3& offset);
    /// As Spawn, but it does not walk; returns once it has woken.
    Monster Stand(int id, const engine::Vec3& offset);
    void RunToClock(int time);

    static TimeBlow& Director() { return *TimeBlow::Instance; }
    static std::vector<Monster>& Monsters() { return AIManager::Instance->AIList; }
    static int LifeOf(Monster monster) { return monster->property->MonsterLife; }
    static void Kill(Monster monster) { monster->Hurt(LifeOf(monster)); }
    /// The scene's root objects of that name, oldest first.
    static std::vector<engine::SceneObject*> RootsNamed(std::string_view name);
};
