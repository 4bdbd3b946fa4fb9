/*
 * Pins down how the framework treats events, modules, procedures, singletons and build settings.
 * Listeners and modules add their letter to one shared string, so the order of calls can be
 * compared as text. That string has to be cleared before each measured round, which SendOnce does
 * for events.
 */
#include "app/framework/EventMgr.h"
#include "app/framework/GlobalSetting.h"
#include "app/framework/ManagerSingleton.h"
#include "app/framework/ProcedureManager.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Corvane;
using testing::ElementsAre;

// Kept outside the unnamed namespace; the expected log lines spell the bare type names.
struct Camp : ProcedureBase {};
struct Mine : ProcedureBase {};

namespace {

std::string heard;

struct Listener : Tracked {
    explicit Listener(char name) : name(name) {}
    void Hear() {
        // The letter is added before the action runs, so a listener that throws is still heard.
        heard += name;
        then();
    }
    // Builds a new handler on each call. Removal works with it because handlers are compared by
    // object and method, not by identity.
    EventHandler Handler() { return {this, &Listener::Hear}; }

    char name;
    Action then = [] {};
};

// Each pair of arguments makes a type of its own, so several modules can be registered side by
// side.
template <int kPriority, char kName>
struct Module : BaseModule {
    int Priority() const override { return kPriority; }
    void Update(float, float) override { heard += kName; }
    void Shutdown() override {}
};

struct Counter : ManagerSingleton<Counter> {
    // Counts how often the instance has been initialised: a fresh one starts at 1.
    void OnSingletonInit() override { ++value; }
    int value = 0;
};

struct FrameworkTest : WorldTest {
    ~FrameworkTest() override { RunShutdown(); }

    static std::string SendOnce() {
        heard.clear();
        EventMgr::SendEvent(kEvent);
        return heard;
    }

    static constexpr EventEnum kEvent = EventEnum::BuySkin;
    Listener a{'a'}, b{'b'}, c{'c'};
};

TEST_F(FrameworkTest, RemovingTakesTheLastEqualHandlerAndADeadListenerIsSkipped) {
    auto doomed = std::make_unique<Listener>('x');
    for (Listener* listener : {&a, &b, doomed.get(), &a}) EventMgr::AddEvent(kEvent, listener->Handler());
    EXPECT_EQ(SendOnce(), "abxa");
    // The chain a, b, x, a loses its last a and becomes a, b, x. Removing c, which was never
    // added, changes nothing, and x is skipped because its listener is dead.
    EventMgr::RemoveEvent(kEvent, a.Handler());
    EventMgr::RemoveEvent(kEvent, c.Handler());
    doomed.reset();
    EXPECT_EQ(SendOnce(), "ab");
}

TEST_F(FrameworkTest, ASendUsesTheChainAsItStoodAndStopsAtAFailure) {
    for (Listener* listener : {&a, &b}) EventMgr::AddEvent(kEvent, listener->Handler());
    a.then = [&] {
        EventMgr::RemoveEvent(kEvent, b.Handler());
        EventMgr::AddEvent(kEvent, c.Handler());
    };
    // The removal of b and the adding of c happen during this send, which still reaches b. The
    // next send sees a and c; the second c added in its course is not yet heard.
    EXPECT_EQ(SendOnce(), "ab");
    EXPECT_EQ(SendOnce(), "ac");
    a.then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(SendOnce(), std::runtime_error);
    // The exception leaves the send at once, so the c handlers after a are not reached.
    EXPECT_EQ(heard, "a");
}

TEST_F(FrameworkTest, ModulesTickByPriorityThenByAge) {
    ModuleManager& modules = ModuleManager::Instance();
    modules.CreateModules<Module<0, 'a'>>();
    modules.CreateModules<Module<0, 'b'>>();
    modules.CreateModules<Module<1, 'c'>>();
    heard.clear();
    modules.Update(0, 0);
    // The higher priority goes first, hence c. Modules a and b are level at 0 and keep the order
    // of their creation.
    EXPECT_EQ(heard, "cab");
}

TEST_F(FrameworkTest, ReenteringAProcedureReusesItAndEndsAPause) {
    ProcedureManager procedures;
    // Before any start there is no current state, so the change is refused with a log line instead
    // of an exception.
    procedures.ChangeProcedure<Camp>();
    EXPECT_EQ(log.Lines().back(), "ChangeState fail,CurrentState is null");
    procedures.StartProcedure<Mine>();
    // A second start is ignored: the manager stays in Mine.
    procedures.StartProcedure<Camp>();
    EXPECT_TRUE(procedures.IsIn<Mine>());

    Time::SetScale(0);
    log.ClearLines();
    procedures.ChangeProcedure<Mine>();
    // No OnInit line appears, which shows that the same Mine object is entered again. The time
    // scale, set to 0 above, is back at 1 afterwards.
    EXPECT_THAT(log.Lines(), ElementsAre("CHangeProcedure:Corvane.ProcedureFsm", "Mine OnLeave",
                                         "Mine ----> Mine", "Mine OnEnter"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FrameworkTest, ADisposedManagerIsBuiltAfresh) {
    Counter::Instance().value += 10;
    EXPECT_EQ(Counter::Instance().value, 11);
    Counter::Instance().Dispose();
    // The 10 added above went with the disposed instance; the next access builds and initialises
    // another.
    EXPECT_EQ(Counter::Instance().value, 1);
}

TEST_F(FrameworkTest, MissingBuildSettingsAreMadeWithTheirDefaultsAndSurviveALoad) {
    const Handle<GlobalSetting> settings = GlobalSetting::Instance();
    content.Put("scenes/Empty.json", "{}");
    world.LoadScene("Empty");
    RunFrames();
    // Reading through the old handle shows that the object itself survived the load and was not
    // made again.
    EXPECT_EQ(settings->Object().Name(), "GlobalSetting");
    EXPECT_EQ(settings->ChannelName(), "None");
    settings->ChannelType = ChannelType::TapTap;
    // The name has already been settled, so a later change of the type no longer alters it.
    EXPECT_EQ(settings->ChannelName(), "None");
}

}  // namespace
