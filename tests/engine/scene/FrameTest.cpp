/*
 * Checks the order and timing of everything a frame runs: component callbacks, systems, timers,
 * signals, scene loads and destruction. Components and callbacks append their names to one shared
 * list, which the fixture empties before each test and which is then compared with the expected
 * sequence. Other tests hang a lambda on a scripted component to act in the middle of a fixed
 * step. Destroy takes effect at the end of the frame and DestroyNow at once, and several tests
 * rest on that difference.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneGraph.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// At namespace scope so that components and lambdas without captures can write to it.
std::vector<std::string> calls;

class Tracer : public Component {
    void Note(const char* callback) { calls.push_back(Object().Name() + " " + callback); }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
// Lets scenes and spawned JSON name the component as "Tracer". Scripted has no such line and is
// added from code.
ENGINE_COMPONENT(Tracer);

struct Scripted : Component {
    void FixedUpdate() override { onStep(); }
    // Does nothing by default, and is looked up at each step, so a test may set it after adding
    // the component.
    Action onStep = [] {};
};

// Schedules its phases in the reverse of the order in which they run, so a right sequence can't
// come from the order of registration.
struct PhaseTracer : System {
    PhaseTracer() {
        Schedule(Phase::Particles, [] { calls.push_back("particles"); });
        Schedule(Phase::Input, [] { calls.push_back("input"); });
        Schedule(Phase::Triggers, [] { calls.push_back("triggers"); });
    }
};

struct FrameTest : WorldTest {
    FrameTest() { calls.clear(); }
};

TEST_F(FrameTest, RunsItsPhasesInOrder) {
    content.Put("scenes/Cave.json", R"({"/A": {"Tracer": {}}, "/B": {"Tracer": {}}})");
    World::Get<PhaseTracer>();
    Lifetime owner;
    world.sceneLoaded.Add(owner, [](int) { calls.push_back("loaded"); });
    // Registered before the timer below but expected after it, so the order comes from the kind of
    // callback.
    Timer::EachFrame(owner, [] { calls.push_back("routine"); });
    Timer::After(owner, 0, [] {
        calls.push_back("timer");
        // A still gets its LateUpdate in this frame, because Destroy waits until the frame ends.
        SceneGraph::Current().Find("A")->Destroy();
    });
    world.LoadScene("Cave");
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("A Awake", "B Awake", "loaded", "A Start", "B Start", "A FixedUpdate",
                                   "B FixedUpdate", "triggers", "input", "A Update", "B Update", "timer",
                                   "routine", "particles", "A LateUpdate", "B LateUpdate", "A OnDestroy"));
}

TEST_F(FrameTest, ADestroyedObjectTakesNoChildren) {
    SceneObject& gone = SceneObject::Create();
    SceneObject& other = SceneObject::Create();
    gone.DestroyNow();
    EXPECT_THROW(SceneObject::Create("Orphan", &gone), std::logic_error);
    EXPECT_THROW(other.SetParent(&gone), std::logic_error);
    // The refused calls must leave no trace: no half-made "Orphan" among the roots, and the other
    // object still in its place.
    EXPECT_THAT(SceneGraph::Current().Roots(), ElementsAre(&other));
}

TEST_F(FrameTest, AComponentWakesWhenFirstActiveAndKeepsItsPlaceInCreationOrder) {
    SceneObject& root = Spawn(R"({"/Old": {"active": false, "Tracer": {}}, "/Young": {"Tracer": {}}})");
    RunFrames();
    calls.clear();
    root.Child("Old").SetActive(true);
    // With time stopped no fixed steps run, which is why FixedUpdate is missing below while Update
    // and LateUpdate still appear. Old wakes a frame later than Young but runs before it, as it
    // was created first.
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("Old Awake", "Old Start", "Old Update", "Young Update", "Old LateUpdate",
                                   "Young LateUpdate"));
}

TEST_F(FrameTest, HandlesReadAsNoneOnceTheTargetIsGoneEvenWhenItsSlotIsReused) {
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    const Handle<Tracer> component = SceneObject::Create("Child", parent.Get()).Add<Tracer>();
    parent->Destroy();
    // Still set, since the parent and its child go only when the frame ends.
    EXPECT_TRUE(component);
    RunFrames();
    // New objects may take over the freed slots, and the old handles must not mistake them for
    // their targets.
    for (int i = 0; i < 4; ++i) SceneObject::Create();
    EXPECT_FALSE(parent);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_THROW(parent->Name(), std::logic_error);
}

TEST_F(FrameTest, CallbacksAreDroppedWithTheirOwner) {
    SceneObject& owner = SceneObject::Create();
    Signal<> signal;
    int count = 0;
    const Action note = [&] { ++count; };
    Timer::After(owner, 0.01f, note);
    Timer::Every(owner, 0.01f, note, Clock::Real);
    Timer::EachFrame(owner, note);
    world.Post(owner, note);
    signal.Add(owner, note);
    RunFrames();
    signal.Send();
    // One frame fires the two timers, the routine and the post once each, and the signal adds the
    // fifth. The second half builds on this number, so a mismatch ends the test here.
    ASSERT_EQ(count, 5);

    // Still waiting when the owner goes, so both must be dropped along with the repeating
    // callbacks from above.
    Timer::After(owner, 0.01f, note);
    world.Post(owner, note);
    owner.DestroyNow();
    RunFrames(3);
    signal.Send();
    EXPECT_EQ(count, 5);
}

TEST_F(FrameTest, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    SceneObject& root = Spawn(R"({"/Arm": {}})");
    // Using an empty handle throws, which makes the step fail.
    root.Child("Arm").Add<Scripted>().onStep = [] { Handle<SceneObject>()->Destroy(); };
    root.Add<Tracer>();
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Spawned/Arm")));
    EXPECT_EQ(world.FailureCount(), 1);
    EXPECT_EQ(calls.back(), "Spawned LateUpdate");
}

TEST_F(FrameTest, AnObjectMayDestroyItselfAtOnceInsideItsOwnCallback) {
    // Added before the tracer, so its step comes first and destroys the object before the tracer
    // has had a FixedUpdate. The second frame shows that nothing runs afterwards.
    auto& script = Spawn("{}").Add<Scripted>();
    script.Object().Add<Tracer>();
    script.onStep = [&] { script.Object().DestroyNow(); };
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("Spawned Awake", "Spawned Start", "Spawned OnDestroy"));
}

TEST_F(FrameTest, TimersAndStepsKeepTheirPaceAtAnyFrameRateAndOnlyRealOnesOutrunAPause) {
    int steps = 0, gameTicks = 0, realTicks = 0;
    auto& script = Spawn("{}").Add<Scripted>();
    script.onStep = [&] { ++steps; };
    script.Every(0.25f, [&] { ++gameTicks; });
    script.Every(
        0.25f, [&] { ++realTicks; }, Clock::Real);
    for (int rate : {30, 60, 144}) {
        steps = gameTicks = 0;
        // Ten seconds at each rate: 500 steps of 0.02 and 40 ticks of 0.25. Both divide the ten
        // seconds evenly, so no remainder carries over into the next rate, and rounding must not
        // lose or add one.
        for (int frame = 0; frame < 10 * rate; ++frame) world.Frame(1.0 / rate);
        EXPECT_EQ(steps, 500) << rate;
        EXPECT_EQ(gameTicks, 40) << rate;
    }
    steps = gameTicks = realTicks = 0;
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(steps + gameTicks, 0);
    EXPECT_EQ(realTicks, 4);
}

TEST_F(FrameTest, MotionMadeInFixedStepsIsDrawnBetweenThem) {
    SceneObject& mover = Spawn(R"({"/Rider": {"position": [0, 1, 0]}})");
    mover.Add<Scripted>().onStep = [&] { mover.SetPosition(mover.Position() + kRight); };
    // Two steps of 0.02 fit and move the object to x = 2. The 0.005 left over is a quarter of a
    // step, so it is drawn a quarter of the way from x = 1 to x = 2, at 1.25, and its child is
    // drawn along with it.
    world.Frame(0.045);
    EXPECT_THAT(mover.Position(), IsNear(Vec3(2, 0, 0), 1e-5));
    EXPECT_THAT(mover.Child("Rider").DrawnPosition(), IsNear(Vec3(1.25f, 1, 0), 1e-4));
    // A move made outside the steps is a jump and shows at once, without blending.
    mover.SetPosition({9, 0, 0});
    EXPECT_THAT(mover.DrawnPosition(), IsNear(Vec3(9, 0, 0), 1e-5));
}

TEST_F(FrameTest, ALoadReplacesAllButKeptObjectsAndABrokenSceneReplacesNothing) {
    content.Put("scenes/Good.json", R"({"/New": {}})");
    content.Put("scenes/Bad.json", R"({"/New": {"Tracer": {"oops": 1}}})");
    world.SetSceneList({"Good", "Bad"});
    const Handle<SceneObject> kept = SceneObject::Create("Kept"), old = SceneObject::Create("Old");
    kept->KeepAcrossScenes();

    // The index refers to the scene list, so 1 is the broken scene. Its failed load has to leave
    // the old objects alive.
    world.LoadScene(1);
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("scenes/Bad.json: /New.Tracer.oops: unknown field"));
    EXPECT_TRUE(old);

    world.LoadScene(0);
    RunFrames();
    EXPECT_THAT(SceneGraph::Current().Roots(), ElementsAre(kept.Get(), SceneGraph::Current().Find("New")));
}

TEST_F(FrameTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
    SceneObject& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    EXPECT_THAT(parent.Forward(), IsNear(kRight, 1e-5));
    SceneObject& child = Spawn(R"({"position": [5, 0, 0], "rotation": [20, 200, 30]})");
    child.SetParent(&parent);
    // The child is 4 units along the parent's forward axis, which points to +x after the turn. The
    // parent's scale of 2 halves that to 2 on local z.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-5));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1), 1e-5));
    // Angles are read back in the range up to 360, so 200 does not return as -160.
    EXPECT_THAT(ToEuler(child.Rotation()), IsNear(Vec3(20, 200, 30), 1e-2));
}

}  // namespace
