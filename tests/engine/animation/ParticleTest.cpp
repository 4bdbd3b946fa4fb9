/*
 * Runs particle emitters for set times and inspects what they hold, draw, hit or leave behind.
 * Emitter spawns a system at height 10 from a fragment of JSON fields, and Recording stands in for
 * the renderer to keep matrices and colours. Counts and motion follow from the elapsed time, so
 * each check depends on how long the world ran before it.
 */
#include "engine/animation/ParticleSystem.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ParticleTest : public WorldTest {
protected:
    ParticleSystem& Emitter(const std::string& fields) {
        return Spawn(R"({"position": [0, 10, 0], "ParticleSystem": {)" + fields + "}}")
            .Require<ParticleSystem>();
    }
};

/// Keeps what a drawable hands it.
struct Recording : DrawList {
    void Add(const Ref<Mesh>&, const Material&, const Mat4& matrix, const Color& color) override {
        matrices.push_back(matrix);
        colors.push_back(color);
    }

    std::vector<Mat4> matrices;
    std::vector<Color> colors;
};

TEST_F(ParticleTest, BurstsAndRatesKeepToTheirCycles) {
    // The looping burst fires at 0, 0.4 and 0.8 s, giving 15. A duration of 0.001 must still burst
    // although it can be over within one frame. The odd rates aim between whole numbers, 21 * 0.5
    // = 10.5 and 201 * 0.5 = 100.5, so a small timing error does not change the count.
    const std::pair<const char*, int> cases[] = {
        {R"("burst": 5, "duration": 0.3)", 5},
        {R"("burst": 5, "duration": 0.001)", 5},
        {R"("burst": 5, "duration": 0.4, "loop": true)", 15},
        {R"("burst": 5, "delay": 1.5)", 0},
        {R"("rate": 21, "duration": 0.5)", 10},
        {R"("rate": 201, "delay": 0.5)", 100},
    };
    for (const auto& [fields, expected] : cases) {
        // A life of 9 outlasts the run, so the particles alive are all those emitted.
        const ParticleSystem& system = Emitter(std::string(R"("life": 9, )") + fields);
        RunFor(1);
        EXPECT_EQ(system.Particles().size(), expected) << fields;
    }
}

TEST_F(ParticleTest, ParticlesFlyFadeAndFollowOnlyWhenLocal) {
    for (const bool local : {false, true}) {
        ParticleSystem& system =
            Emitter(fmt::format(R"("burst": 1, "life": 2, "speed": 3, "gravity": 2, "size": 4,
            "sizeOverLife": [1, 0], "colorOverLife": ["#ffffff", "#ffffff00"], "local": {})",
                                local));
        // The particle must be born before the emitter moves; otherwise the world-space one would
        // start at x = 5 as well.
        RunFrames();
        system.Object().SetPosition({5, 10, 0});
        RunFor(1);
        Recording drawn;
        system.Draw(drawn);
        // After one second the height is 10 + 3 - 2 / 2 = 12. Column 3 of the matrix holds the
        // position and the length of column 0 the size, which is half of 4 midway through a life
        // of 2.
        EXPECT_THAT(Vec3(drawn.matrices.at(0)[3]), IsNear(Vec3(local ? 5 : 0, 12, 0), 1e-3f));
        EXPECT_NEAR(glm::length(drawn.matrices[0][0]), 2, 1e-3);
        EXPECT_NEAR(drawn.colors[0].a, 0.5, 1e-3);
    }
}

TEST_F(ParticleTest, SwitchingOnStartsAfreshAndOnlyRealTimeRunsInAPause) {
    ParticleSystem& game = Emitter(R"("burst": 3, "life": 9)");
    ParticleSystem& real = Emitter(R"("burst": 3, "life": 9, "realTime": true)");
    RunFor(1.2);
    for (SceneObject* object : {&game.Object(), &real.Object()}) {
        object->SetActive(false);
        object->SetActive(true);
    }
    Time::SetScale(0);
    RunFrames();
    // Zero shows that switching off dropped the old particles and that the pause holds back the
    // new burst. The real-time system has 3, not 6, for the same reason.
    EXPECT_EQ(game.Particles().size(), 0);
    EXPECT_EQ(real.Particles().size(), 3);
}

TEST_F(ParticleTest, AnEffectEndsItselfAfterItsLastChild) {
    const Handle<SceneObject> effect = Spawn(R"({
        "ParticleSystem": {"burst": 1, "duration": 0.1, "life": 0.2, "destroyWhenDone": true},
        "/Smoke": {"ParticleSystem": {"burst": 1, "duration": 0.1, "delay": 0.5, "life": 0.5}}})");
    // The parent's own particle is gone after about 0.2 s, but Smoke bursts at 0.5 and lives until
    // 1.0. The effect must therefore outlast 0.9 s and be gone by 1.1 s.
    RunFor(0.9);
    EXPECT_TRUE(effect);
    RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleTest, FastParticlesReportEachContactOnceOnTheChosenLayers) {
    // The roof lies across the whole path but on a layer that is not listed, so the rocks must
    // pass it.
    Spawn(R"({"position": [0, 5, 0], "BoxCollider": {"size": [9, 1, 9], "layer": "Roof"}})");
    SceneObject& floor = Spawn(R"({"BoxCollider": {"size": [9, 0.2, 9], "layer": "Floor"}})");
    ParticleSystem& rocks = Emitter(R"("burst": 6, "shape": "Disc", "radius": 4, "direction": [0, -1, 0],
                                       "speed": 90, "collision": {"layers": ["Floor"], "radius": 0.3})");
    int reports = 0;
    rocks.collided.Add(floor, [&](SceneObject& other, const std::vector<ParticleContact>& contacts) {
        ++reports;
        EXPECT_EQ(&other, &floor);
        EXPECT_EQ(contacts.size(), 6);
        for (const ParticleContact& contact : contacts) {
            // The point lies on the floor's upper face, half of 0.2, and not at the particle's
            // centre, which is a radius of 0.3 higher.
            EXPECT_NEAR(contact.point.y, 0.1, 0.02);
            EXPECT_THAT(contact.normal, IsNear(kUp, 0.02f));
        }
    });
    RunFor(0.3);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(rocks.Particles().empty());
}

TEST_F(ParticleTest, OnlyCollidingSystemsDrawOnThePlayGenerator) {
    // This is a copy, so it stays where the shared generator was. Equal next values then prove
    // that the emitter drew nothing from the shared one.
    RandomGenerator play = Random();
    Emitter(R"("burst": 3)");
    RunFrames();
    EXPECT_EQ(Random().Next(), play.Next());

    RandomGenerator look = LookRandom();
    Emitter(R"("burst": 3, "collision": {})");
    RunFrames();
    EXPECT_EQ(LookRandom().Next(), look.Next());
}

}  // namespace
