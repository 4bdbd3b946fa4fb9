/*
 * Covers keyframe clips from parsing to playback. The fixture spawns a body with an Arm and a Leg,
 * stores clips as JSON content and plays them through the body's ClipPlayer. Time moves only
 * through RunFor and RunFrames, so poses and end reports can be checked at known moments. Each
 * clip's tracks find their parts by name below the player, with "." for the player's own object.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Widget.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class ClipTest : public WorldTest {
protected:
    Ref<Clip> MakeClip(const std::string& name, const std::string& json) {
        // Tests put new text under a name already used, such as "Case", and rely on Require giving
        // the clip of the latest text.
        content.Put("clips/" + name + ".json", json);
        return content.Require<Clip>(name);
    }

    /// One second in which Arm and Leg go 10 along x.
    Ref<Clip> Slide(bool loop = false) {
        const std::string tracks = R"("tracks": {"Arm": {"x": {"ramp": 10}}, "Leg": {"x": {"ramp": 10}}})";
        return MakeClip("Slide", fmt::format(R"({{"length": 1, "loop": {}, {}}})", loop, tracks));
    }
    // The constant 4 is added to Arm's resting height of 1, so a raised arm stands at y = 5. Leg
    // has no track here.
    Ref<Clip> Raise() { return MakeClip("Raise", R"({"length": 1, "tracks": {"Arm": {"y": 4}}})"); }

    // Must stay ahead of the references below, which are initialised from it in order of
    // declaration.
    SceneObject& body = Spawn(R"({"ClipPlayer": {}, "/Leg": {},
                                  "/Arm": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2}})");
    SceneObject& arm = body.Child("Arm");
    SceneObject& leg = body.Child("Leg");
    ClipPlayer& player = body.Require<ClipPlayer>();
    int ends = 0;
    Action countEnd = [this] { ++ends; };
};

TEST_F(ClipTest, CurvesGiveTheirValues) {
    // Keys without a named ease use a smooth step: at 0.25 it gives 3/16 - 2/64 = 0.15625, and 8
    // times that is 1.25. Outside its keys a curve holds the nearest one, but a loop blends from
    // the last key round to the first, hence 4 at 0.75. The wave gives 1 + 2 sin(2π(2 * 0.25 +
    // 0.25)) = -1, and the hop is at the top of its second arc.
    const struct {
        const char* curve;
        bool loop;
        float time, expected;
    } cases[] = {
        {"3", false, 0.5f, 3},
        {R"([[0, 0], [1, 8, "Linear"]])", false, 0.25f, 2},
        {R"([[0, 0], [1, 8, "InQuad"]])", false, 0.5f, 2},
        {"[[0, 0], [1, 8]]", false, 0.25f, 1.25f},
        {"[[0, 0], [0.2, 8], [0.6, 8], [1, 0]]", false, 0.3f, 8},
        {"[[0.4, 5], [0.6, 7]]", false, 0.1f, 5},
        {"[[0, 0], [0.5, 8]]", false, 0.75f, 8},
        {"[[0, 0], [0.5, 8]]", true, 0.75f, 4},
        {R"({"wave": 2, "around": 1, "cycles": 2, "phase": 0.25})", true, 0.25f, -1},
        {R"({"hop": 2, "cycles": 2})", true, 0.75f, 2},
    };
    for (const auto& c : cases) {
        const auto clip = MakeClip(
            "Case",
            fmt::format(R"({{"length": 1, "loop": {}, "tracks": {{".": {{"y": {}}}}}}})", c.loop, c.curve));
        EXPECT_THAT(Vec3(clip->tracks.at(0).At(c.time)), IsNear(Vec3(0, c.expected, 0), 0.01f)) << c.curve;
    }
}

TEST_F(ClipTest, ClipsThatEndTogetherReportInCreationOrder) {
    ClipPlayer& younger = Spawn(R"({"ClipPlayer": {}})").Require<ClipPlayer>();
    const Ref<Clip> clip = Raise();
    std::string order;
    // The younger player is started first, so the expected order can come only from creation.
    younger.Play(clip, younger, [&] { order += "younger "; });
    player.Play(clip, player, [&] { order += "older "; });
    RunFor(1.1);
    EXPECT_EQ(order, "older younger ");
}

TEST_F(ClipTest, BadClipsNameThePlace) {
    // Key times are fractions of the length, not seconds, so the key at 2 is refused even in a
    // clip of length 2.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"length": 0})", "length"},
        {R"({"length": 1, "tracks": {"Arm": {"twist": 1}}})", "twist"},
        {R"({"length": 2, "tracks": {"Arm": {"x": [[0, 0], [2, 1]]}}})", "Arm.x[1]"},
        {R"({"length": 1, "tracks": {"Arm": {"x": [[0.5, 0], [0.5, 1]]}}})", "must rise"},
        {R"({"length": 1, "tracks": {"Arm": {"x": [[]]}}})", "a key is"},
    };
    for (const auto& [json, expected] : cases) {
        const char* text = json;
        EXPECT_THAT([&] { MakeClip("Bad", text); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(expected)));
    }
}

TEST_F(ClipTest, PosesAreRelativeToRestAndMissingPartsAreSkipped) {
    player.Play(MakeClip("Pose", R"({"length": 1, "tracks": {"Wing": {"x": 1}, "Leg": {"active": [0.5, 1]},
        "Arm": {"position": [1, 0, 0], "y": 2, "pitch": 90, "scale": 2, "height": {"ramp": 1}}}})"));
    EXPECT_FALSE(leg.IsActive());
    RunFor(1);
    // Position and y add up on the rest pose: (0, 1, 0) + (1, 0, 0) + (0, 2, 0). The offset is not
    // turned by Arm's yaw of 90.
    EXPECT_THAT(arm.Position(), IsNear(Vec3(1, 3, 0), 1e-4f));
    EXPECT_THAT(arm.Up(), IsNear(kRight, 1e-4f));
    // Scale multiplies the resting 2 to 4, and the height ramp, which starts from 1 and ends at 2,
    // doubles y alone to 8.
    EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(4, 8, 4), 1e-4f));
    EXPECT_TRUE(leg.IsActive());
}

TEST_F(ClipTest, OpacityFadesGroupsAndMeshes) {
    auto& group = arm.Add<Group>();
    auto& renderer = leg.Add<MeshRenderer>();
    renderer.material.tint.a = 0.5f;
    player.Play(MakeClip("Fade", R"({"length": 1, "tracks":
        {".": {"opacity": 0}, "Arm": {"opacity": {"ramp": -1}}, "Leg": {"opacity": 0.5}}})"));
    RunFor(0.4);
    EXPECT_NEAR(group.opacity, 0.6, 1e-3);
    // A mesh's opacity multiplies its original alpha: 0.5 * 0.5. The 0 on the body does not reach
    // its children's own values.
    EXPECT_EQ(renderer.material.tint.a, 0.25f);
}

TEST_F(ClipTest, APlayingClipRunsOnAndAnEndedOneHoldsThenRestarts) {
    const auto slide = Slide();
    player.Play(slide, body, countEnd);
    RunFor(0.5);
    // A clip that is still playing is not restarted but takes the new speed, and the end action
    // from the first call stays. The remaining half takes 0.25 s, so it is still playing after
    // 0.24 s and ends within the next frames.
    player.Play(slide, {.speed = 2});
    RunFor(0.24);
    EXPECT_TRUE(player.IsPlaying(slide));
    RunFrames();
    EXPECT_EQ(ends, 1);
    RunFor(0.5);
    EXPECT_FALSE(player.IsPlaying(slide));
    EXPECT_EQ(leg.Position().x, 10);

    // The clip has ended, so this call starts it over and poses it at once. It passes no action,
    // which leaves ends at 1.
    player.Play(slide);
    EXPECT_EQ(leg.Position().x, 0);
    RunFor(1.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClipTest, ALoopReportsOneEndAndCountsOn) {
    player.Play(Slide(/*loop=*/true), body, countEnd);
    RunFor(2.5);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(player.NormalizedTime(), 2.5, 1e-3);
    EXPECT_NEAR(leg.Position().x, 5, 1e-3);
}

TEST_F(ClipTest, NoEndIsReportedOnceReplacedStoppedOrOwnerless) {
    Lifetime owner;
    // The cases are a replacing clip, a stop and the end of the action's owner. Each strikes at
    // half time, and the run then goes past the moment when the end would have come.
    for (const Action& interrupt : std::vector<Action>{[&] { player.Play(Raise()); },
                                                       [&] { player.StopAll(); }, [&] { owner.Reset(); }}) {
        player.Play(Slide(), owner, countEnd);
        RunFor(0.5);
        interrupt();
        RunFor(1.1);
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(ClipTest, AnEndActionMayChainClipsOrDestroyThePlayer) {
    const Handle<SceneObject> handle = body;
    // The inner action destroys the player from within the player's own report, at 1 + 1 = 2
    // seconds. The handle is asked afterwards because references to the body are then dangling.
    player.Play(Slide(), body, [&] { player.Play(Raise(), body, [&] { body.DestroyNow(); }); });
    RunFor(1.9);
    EXPECT_TRUE(handle);
    RunFor(0.1);
    EXPECT_FALSE(handle);
}

TEST_F(ClipTest, TheUpperLayerFadesInOverItsOwnTracksOnly) {
    player.Play(Slide());
    player.Play(Raise(), {.layer = 1, .fade = 0.25f});
    RunFor(0.1);
    // The wide bounds only ask that the fade is under way between 1 and 5, whatever its easing.
    EXPECT_THAT(arm.Position().y, testing::AllOf(testing::Gt(1.5f), testing::Lt(4.5f)));
    RunFor(0.4);
    // The upper layer takes over Arm as a whole: x is back at rest although the lower layer's
    // Slide is at 5 for Leg.
    EXPECT_THAT(arm.Position(), IsNear(Vec3(0, 5, 0), 1e-3f));
    EXPECT_NEAR(leg.Position().x, 5, 1e-3);
}

TEST_F(ClipTest, StoppingKeepsThePoseAndTheNextClipEasesFromIt) {
    player.Play(Slide());
    RunFor(0.5);
    player.StopAll();
    RunFor(0.2);
    player.Play(Raise());
    // Raise has no track for Leg, yet Leg must not snap to rest; it leaves from 5 and gets there
    // over the following frames.
    EXPECT_NEAR(leg.Position().x, 5, 1e-3);
    RunFrames();
    EXPECT_GT(leg.Position().x, 3);
    RunFor(0.2);
    EXPECT_EQ(leg.Position().x, 0) << "a part without a track returns to rest";
}

TEST_F(ClipTest, AutoplayRestartsOnEnableAndRealTimeIgnoresThePause) {
    // Called only to store the clip, so that the JSON below can name it.
    Slide();
    SceneObject& popup = Spawn(R"({"/Leg": {}, "ClipPlayer":
        {"clip": "Slide", "autoplay": true, "realTime": true, "states": {"Open": "Slide"}}})");
    auto& real = popup.Require<ClipPlayer>();
    player.Play(real.defaultClip);
    Time::SetScale(0);
    RunFor(0.5);
    EXPECT_EQ(player.NormalizedTime(), 0);
    EXPECT_NEAR(real.NormalizedTime(), 0.5, 1e-3);
    EXPECT_TRUE(real.IsInState("Open"));

    popup.SetActive(false);
    RunFrames();
    popup.SetActive(true);
    RunFor(0.2);
    // 2 means 0.2 s since the restart; had the clip gone on from 0.5 s, Leg would be at 7 or more.
    EXPECT_NEAR(popup.Child("Leg").Position().x, 2, 1e-3);
    // Unlike Play, PlayState restarts a clip that is still running.
    real.PlayState("Open");
    EXPECT_EQ(real.NormalizedTime(), 0);
    EXPECT_THROW(real.PlayState("Shut"), std::runtime_error);
}

}  // namespace
