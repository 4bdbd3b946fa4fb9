/*
 * Checks scenery whose look is derived from where it stands and how large it is. Boulders are
 * spawned in pairs at equal places and compared, while a mesh field is drawn into a list that
 * records positions instead of rendering.
 */
#include <algorithm>
#include <set>

#include "engine/graphics/MeshField.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class SceneryTest : public WorldTest {
protected:
    struct Places final : DrawList {
        void Add(const Ref<Mesh>&, const Material&, const Mat4& matrix, const Color&) override {
            // The fourth column of the matrix holds the translation.
            all.emplace_back(matrix[3]);
        }
        std::vector<Vec3> all;
    };

    SceneObject& SpawnBoulderAt(int x) {
        return Spawn(R"({"position": [)" + std::to_string(x) + R"(, 0, -3], "MeshRenderer": {},
                         "Variation": {"height": 0.2, "shade": 0.1, "patches": "#808080"}})");
    }
};

TEST_F(SceneryTest, AVariationDependsOnThePlaceAlone) {
    std::set<float> heights;
    for (int x = -5; x < 5; ++x) {
        SceneObject &first = SpawnBoulderAt(x), &second = SpawnBoulderAt(x);
        EXPECT_EQ(first.DrawnMatrix(), second.DrawnMatrix());
        EXPECT_EQ(first.Require<MeshRenderer>().material.tint, second.Require<MeshRenderer>().material.tint);
        heights.insert(first.LocalScale().y);
    }
    // A set drops duplicates, so ten entries mean that the ten places gave ten different heights.
    EXPECT_THAT(heights, testing::SizeIs(10));
}

TEST_F(SceneryTest, ABorderFollowsItsSquareAndKeepsOutOfIt) {
    SceneObject& floor = Spawn(R"({"MeshField": {"spacing": 2, "margin": 2, "rows": 1}})");
    // Lets the field run at its first size, so the later change of scale and position has to be
    // picked up.
    RunFrames();
    floor.SetLocalScale({20, 1, 10});
    floor.SetPosition({100, 0, 50});
    RunFrames();

    Places places;
    floor.Require<MeshField>().Draw(places);
    // The square of 20 by 10 with a margin of 2 measures 24 by 14 outside. At a spacing of 2 the
    // long sides hold 12 places with the corners, and the short sides 10 / 2 = 5 between them.
    EXPECT_THAT(places.all, testing::SizeIs(2 * 12 + 2 * 5));
    for (const Vec3& place : places.all) {
        // Distance from the centre less half the size is positive outside the square. The larger
        // axis decides, and a single row in a margin of 2 lies 1 beyond the edge.
        const Vec3 beyondEdge = glm::abs(place - floor.Position()) - floor.Scale() / 2.0f;
        EXPECT_NEAR(std::max(beyondEdge.x, beyondEdge.z), 1, 0.001f);
    }
}

}  // namespace
