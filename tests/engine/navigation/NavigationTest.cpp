/*
 * Lays out small maps of blocks from rows of text, builds a navigation surface over them and lets
 * agents walk there in simulated time. The surface belongs to the fixture and exists before any
 * agent, but it has nothing to walk on until Build() has run. Most tests give an agent a
 * destination and then run frames until it arrives or the time is up. While they wait, the agent's
 * position is also tested against the blocks, so a shortcut through a wall fails even if the agent
 * arrives in time.
 */
#include <limits>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/BlockWorldTest.h"

using namespace engine;

namespace {

class NavigationTest : public BlockWorldTest {
protected:
    void Build(const std::vector<std::string>& rows) {
        doors = LayOut(rows);
        // The layers have to be set before the surface is built from them.
        surface.layers = {"Default"};
        surface.Build();
    }

    static NavAgent& SpawnAgent(const Vec3& position) {
        NavAgent& agent = SceneObject::Create("Agent").Add<NavAgent>();
        agent.Object().SetPosition(position);
        agent.speed = 6;
        return agent;
    }

    static bool IsInBlock(const Vec3& position) {
        // The sphere spans heights from 0.2 to 0.8 above the position, so it stays clear of the
        // ground at the agent's feet.
        return !Physics::Overlapping(Shape::Sphere(position + kUp * 0.5f, 0.3f), {"Default"}).empty();
    }

    /// Fails when the agent cuts through a block on its way.
    bool Reaches(const NavAgent& agent, const Vec3& point, double seconds) {
        const auto arrived = [&] {
            EXPECT_FALSE(IsInBlock(agent.Object().Position()));
            return glm::distance(agent.Object().Position(), point) < 0.1f;
        };
        return RunUntil(arrived, seconds);
    }

    // Members are initialised after the base class, so the world is ready when this object is
    // created in it.
    NavSurface& surface = SceneObject::Create("Map").Add<NavSurface>();
    std::vector<SceneObject*> doors;
};

TEST_F(NavigationTest, AgentWindsThroughOneCellCorridorsFacingItsWay) {
    Build({".#.........",  //
           ".#.#######.",  //
           "...#.....#.",  //
           "####.###.#.",  //
           ".....#...#.",  //
           ".#####.###.",  //
           ".....#....."});
    const std::vector<Vec3> path = surface.FindPath(Cell(0, 0), Cell(4, 6));
    ASSERT_GE(path.size(), 14u);
    EXPECT_THAT(path.back(), IsNear(Cell(4, 6), 0.01));
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
        // The middle of each leg is tested, since a leg could cut a corner although both its ends
        // are free.
        EXPECT_FALSE(IsInBlock((path[i - 1] + path[i]) / 2.0f));
    }

    NavAgent& agent = SpawnAgent(Cell(0, 0));
    agent.SetDestination(Cell(4, 6));
    // Allows 30% more than the time the path takes at full speed, for starting and turning.
    EXPECT_TRUE(Reaches(agent, Cell(4, 6), 1.3 * length / agent.speed));
    // The last leg runs along the bottom row from column 0 to column 4, hence to the right.
    EXPECT_THAT(agent.Object().Forward(), IsNear(kRight, 0.2));
}

TEST_F(NavigationTest, WalledOffAgentComesAsNearAsItCanAndUsesTheTunnelAfterARebuild) {
    Build({"....###.....", "....###.....", "....###.....", "....DDD....."});
    NavAgent& agent = SpawnAgent(Cell(0, 3));
    agent.SetDestination(Cell(5, 1));  // inside a block
    // Column 3.5 is the face of the blocks. The agent stops half a unit before it, on the side it
    // came from.
    EXPECT_TRUE(Reaches(agent, Cell(3.5, 1) - kRight * 0.5f, 2));
    agent.RequestDestination(Cell(8, 0));
    EXPECT_TRUE(Reaches(agent, Cell(3.5, 0) - kRight * 0.5f, 2));

    surface.Rebuild();
    EXPECT_FALSE(surface.IsRebuilding());
    for (SceneObject* door : doors) door->DestroyNow();
    surface.Rebuild();
    RunFrames();
    EXPECT_TRUE(surface.IsRebuilding());
    // The request made before the rebuild still stands, so the agent sets off through the opened
    // tunnel without being asked again.
    EXPECT_TRUE(Reaches(agent, Cell(8, 0), 4));
}

TEST_F(NavigationTest, AgentsPassEachOtherHeadOnInATunnel) {
    Build({"########", "........", "########"});
    // At 1.2 the agent is 2.4 wide, more than the corridor itself, and still must not get stuck
    // against the other one.
    for (float radius : {0.4f, 1.2f}) {
        NavAgent &east = SpawnAgent(Cell(0, 1)), &west = SpawnAgent(Cell(7, 1));
        east.radius = radius;
        east.SetDestination(Cell(7, 1));
        west.SetDestination(Cell(0, 1));
        EXPECT_TRUE(Reaches(east, Cell(7, 1), 4)) << radius;
        // Both walk at the same time, so the second needs little more once the first has arrived.
        EXPECT_TRUE(Reaches(west, Cell(0, 1), 1)) << radius;
        for (NavAgent* agent : {&east, &west}) agent->Object().DestroyNow();
    }
}

TEST_F(NavigationTest, AgentStopsShortOnlyOfWhatItCanSee) {
    Build({"..#..", "..#..", "....."});
    NavAgent& agent = SpawnAgent(Cell(1, 0));
    // The start is two cells of 1.5 from the goal, a distance of 3, which already lies within 3.2.
    // The wall between them hides the goal, so the agent has to walk round before it may stop.
    agent.stoppingDistance = 3.2f;
    agent.SetDestination(Cell(3, 0));
    RunFor(2);
    EXPECT_GT(agent.Object().Position().x, Cell(2.5, 0).x);
    EXPECT_GT(glm::distance(agent.Object().Position(), Cell(3, 0)), 2);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, AgentOffTheSurfaceGoesToTheNearestWalkablePoint) {
    // Set before Build(), as the third case depends on it: column 6 is open in the layout but lies
    // beyond the limit of 5.5.
    surface.limits = Extent{Cell(-5, -5), Cell(5.5, 5)};
    Build({".###...", ".###...", ".###..."});
    // The first start is on top of the blocks in columns 1 to 3. From 2.2 the right face at 3.5 is
    // 1.3 cells away and the left one at 0.5 is 1.7, so the agent goes right.
    const struct {
        Vec3 start, expected;
    } cases[] = {
        {Cell(2.2, 1) + kUp * kBlockHeight, Cell(3.5, 1) + kRight * 0.5f},
        {Cell(-40, 2), Cell(-0.5, 2)},
        {Cell(6, 0), Cell(5.5, 0)},
    };
    for (const auto& [start, expected] : cases) {
        EXPECT_THAT(surface.NearestPoint(start).value(), IsNear(expected, 0.01));
        NavAgent& agent = SpawnAgent(start);
        RunFrames();
        EXPECT_THAT(agent.Object().Position(), IsNear(expected, 0.01));
    }
}

TEST_F(NavigationTest, AgentYieldsWhileDisabledOrCarriedAndThenGoesOn) {
    Build({"...#.....", "...#.....", "...#....."});
    NavAgent& agent = SpawnAgent(Cell(0, 0));
    SceneObject& object = agent.Object();
    object.Add<SphereCollider>().SetLayer("Agents");
    object.Require<SphereCollider>().SetCenter(kUp);  // so its weight pulls it into the floor
    RigidBody& body = object.Add<RigidBody>();
    body.useGravity = false;
    RunFrames();
    agent.SetEnabled(false);
    // A destination given while the agent is disabled is kept, and acted on once it is enabled.
    agent.SetDestination(Cell(8, 2));
    RunFor(0.2);
    EXPECT_EQ(object.Position(), Cell(0, 0));

    agent.SetEnabled(true);
    RunFor(0.2);
    const Vec3 from = object.Position();
    EXPECT_GT(from.x, 0.2);
    for (int i = 1; i <= 10; ++i) {
        const Vec3 carried = glm::mix(from, Cell(5, 0) + kUp * 3.0f, i / 10.0f);
        object.SetPosition(carried);
        RunFrames();
        // Compared exactly: while something else moves the object, the agent must not add any
        // movement of its own.
        ASSERT_EQ(object.Position(), carried);
    }
    // The object was left 3 units up beyond the wall. Gravity brings it down, and the agent then
    // resumes its old destination.
    body.useGravity = true;
    EXPECT_TRUE(Reaches(agent, Cell(8, 2), 3));
}

TEST_F(NavigationTest, AgentsOutliveTheirSurface) {
    NavAgent& agent = SpawnAgent(Cell(0, 0));
    // The destination is given before there is any surface, and it has to last until one is built.
    agent.SetDestination(Cell(9, 0));
    surface.Build();  // of nothing
    RunFrames(2);
    EXPECT_FALSE(surface.NearestPoint(Vec3(0)));

    Build({".........."});
    RunFor(0.5);
    surface.Object().DestroyNow();
    const Vec3 position = agent.Object().Position();
    RunFrames(2);
    EXPECT_GT(position.x, 1);
    // Without a surface the agent stays where it is.
    EXPECT_EQ(agent.Object().Position(), position);
}

TEST_F(NavigationTest, GrowingCrowdSetsOffAtOnceAndKeepsApart) {
    std::vector<std::string> rows(24, std::string(24, '.'));
    // The wall covers columns 4 to 19 of row 12, which leaves a gap of four cells at either end.
    rows[12].replace(4, 16, 16, '#');
    Build(rows);
    std::vector<NavAgent*> agents;
    for (int row = 0; row < 10; ++row) {
        for (int x = 0; x < 20; ++x) agents.push_back(&SpawnAgent(Cell(x + 2, row)));
        // A frame runs after each row, so the crowd grows by 20 agents at a time up to 200.
        RunFrames();
    }
    for (NavAgent* agent : agents) agent->RequestDestination(Cell(12, 18));
    RunFrames(5);
    // The requests come together, yet five frames must be enough to set each agent moving.
    for (NavAgent* agent : agents) ASSERT_GT(glm::length(agent->Velocity()), 0);

    RunFor(12);
    float closest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < agents.size(); ++i) {
        const Vec3 position = agents[i]->Object().Position();
        EXPECT_LT(glm::distance(position, Cell(12, 18)), 10.5);
        // Looking only at earlier agents takes each pair once and never compares an agent with
        // itself.
        for (size_t j = 0; j < i; ++j) {
            closest = std::min(closest, glm::distance(position, agents[j]->Object().Position()));
        }
    }
    EXPECT_GT(closest, 0.55);
}

}  // namespace
