/*
 * Exercises loaders against the small package: lookup by name and kind, failure messages,
 * lifetime, patches and asynchronous loading. Asynchronous tests queue names with Add2Load, start
 * them with LoadAsync, and run frames to move the work along. Note and NoteEnd append to one list,
 * so a test can check the order of results as well as their presence. Sources and downloads are
 * set before the kit starts, because packing and patching take place then.
 */
#include "assets/KitTest.h"
#include "assets/ResLoaderManager.h"
#include "assets/ResMgr.h"
#include "assets/config/ResSearchKeys.h"
#include "assets/res/Res.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"

using namespace engine;
using namespace testing;

namespace {

class ResLoaderTest : public KitTest {
protected:
    static std::shared_ptr<Res> Live(const std::string& name) {
        return ResMgr::Instance().GetRes(*ResSearchKeys::Allocate(name), false);
    }
    static std::string HeldCharm() { return SceneGraph::Current().FindFirst<CharmHolder>()->charm->text; }

    ResLoader::Listener Note() {
        // The listener captures the fixture and marks a failed load by adding " failed" to the
        // name.
        return
            [this](bool success, Res& res) { heard.push_back(res.AssetName() + (success ? "" : " failed")); };
    }
    engine::Action NoteEnd() {
        return [this] { heard.push_back("end"); };
    }

    std::vector<std::string> heard;
};

TEST_F(ResLoaderTest, TellsKindsOfOneNameApartAndLoadsTheBundlesBehindThem) {
    Start();
    // "Ember" is a template, a rune and a charm at once. The template names charm "Blaze", which
    // names charm "Ember", so this one load brings in three bundles.
    const engine::Ref<Template> lamp = LoadAsset<Template>("EMBER");
    for (const char* bundle : {"templates.bundle", "charms_top.bundle", "charms_base.bundle"}) {
        EXPECT_EQ(Live(bundle)->ToString(),
                  fmt::format("Type:AssetBundle\t Name:{}\t State:Ready\t RefCount:1", bundle));
    }
    EXPECT_EQ(LoadAsset<Template>("ember"), lamp);
    // Loading the same asset again through LoadAsset adds no further reference.
    EXPECT_EQ(Live("ember")->RefCount(), 1);
    EXPECT_EQ(LoadAsset<Rune>("Ember")->text, "carved");
    EXPECT_EQ(LoadAsset<Charm>("Ember")->text, "warm");
    // The charm reached through the template and the one loaded by name are the same object, not
    // equal copies.
    EXPECT_EQ(Instantiate(lamp).Get<CharmHolder>()->charm->next, LoadAsset<Charm>("Ember"));
    EXPECT_THAT(LoadAsset<TextAsset>("Resources://Version")->text, StartsWith("Version|2.1.0;"));
    EXPECT_EQ(ResLoader::FailureCount(), 0);
}

TEST_F(ResLoaderTest, LogsAndCountsWhatItCannotLoad) {
    // The downloaded file takes the place of the package's bundle of the same name, so loading a
    // rune runs into it.
    Download("runes.bundle", "not a bundle");
    Start();
    EXPECT_FALSE(LoadAsset<Charm>("Nothing"));
    const std::string keys = "AssetName:nothing BundleName: TypeName:charm";
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to Create Res. Not Find By ResSearchKeys:" + keys,
                                              "Failed to Load Res:" + keys));
    // "Frost" exists as a charm, so its bundle is found, but that bundle holds no rune of the
    // name.
    EXPECT_FALSE(LoadAsset<Rune>("Frost"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed Load Asset:frost:rune:charms_base.bundle"));
    EXPECT_FALSE(LoadAsset<Rune>("Ember"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("this is not a bundle"), "Failed Load AssetBundle:runes.bundle",
                            "Failed to Load Asset, Not Find AssetBundleImage:runes.bundle"));
    EXPECT_FALSE(LoadAsset<Charm>("resources/Blaze"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to Load Asset From Resources:blaze"));
    // Failures are counted per requested asset and not per message: the rune "Ember" logs three
    // errors and counts once.
    EXPECT_EQ(ResLoader::FailureCount(), 4);
}

TEST_F(ResLoaderTest, UnloadsWithTheLastHolderAndSweepsInTheNextFrame) {
    Start();
    auto first = ResLoader::Allocate(), second = ResLoader::Allocate();
    // Weak pointers watch the charms without keeping them alive, so expiry shows when the last
    // loader lets go.
    const std::weak_ptr<const Charm> blaze = first->LoadSync<Charm>("Blaze");
    const std::weak_ptr<const Charm> frost = first->LoadSync<Charm>("Frost");
    const engine::Ref<Template> lamp = first->LoadSync<Template>("Ember");
    EXPECT_EQ(second->LoadSync<Charm>("Blaze"), blaze.lock());
    const Handle<SceneObject> object = SceneObject::Create("Panel");
    // Ties the object's life to the loader; it is gone after the frame that follows the loader's
    // end.
    first->AddObjectForDestroyWhenRecycle2Cache(*object);

    // The second loader never loaded "Frost", so its release changes nothing for the first one.
    second->ReleaseRes("Frost");
    EXPECT_FALSE(frost.expired());
    first->ReleaseRes("Frost");
    EXPECT_TRUE(frost.expired());
    first.reset();
    // The second loader still holds "Blaze", which therefore outlives the first.
    EXPECT_FALSE(blaze.expired());
    second.reset();
    EXPECT_TRUE(blaze.expired());
    // The assets are already gone, but their entries stay in the manager until the next frame
    // sweeps them.
    EXPECT_GT(ResMgr::Instance().Count(), 0u);
    RunFrames();
    EXPECT_EQ(ResMgr::Instance().Count(), 0u);
    EXPECT_FALSE(object);

    // A template that outlives its bundle still finds what it names.
    EXPECT_EQ(Instantiate(lamp).Get<CharmHolder>()->charm->text, ">Ember");
}

TEST_F(ResLoaderTest, APatchReplacesScenesAndWhatTheFirstSceneNamed) {
    // Both patches are in place before the world opens, yet the first scene still shows the
    // packaged "cold", because they take effect at Init.
    Download("charms_base.bundle", AssetBundle::Encode({{"charm", "Frost", "thawed"}}));
    Download("scenes.bundle",
             AssetBundle::Encode({{"scene", "Hall", R"({"/New": {"CharmHolder": {"charm": "Frost"}}})"}}));
    Install();
    world->LoadScene("Start");
    RunFrames();
    EXPECT_EQ(HeldCharm(), "cold");

    ResSystem::Init();
    EXPECT_EQ(world->Assets().Require<Charm>("Frost")->text, "thawed");
    // The packaged "Hall" holds a lamp with "Blaze", so seeing "thawed" proves that both the scene
    // and the charm come from the patches.
    world->LoadScene("Hall");
    RunFrames();
    EXPECT_EQ(HeldCharm(), "thawed");
}

TEST_F(ResLoaderTest, LoadsAsynchronouslyBundlesFirstAndEightAtATime) {
    std::vector<std::string> names;
    // Indexing the map adds each source with an empty text. This has to happen before Start packs
    // the sources.
    for (int i = 0; i < 9; ++i) sources["charms/many/" + names.emplace_back(fmt::format("c{}", i)) + ".txt"];
    Start();
    const auto loader = ResLoader::Allocate();
    // With nothing queued, the end is reported at once, without a frame.
    loader->LoadAsync(NoteEnd());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("end"));

    // The last argument is false for "c8" alone, which puts it at the front of the queue.
    for (const std::string& name : names) loader->Add2Load(name, Note(), name != "c8");
    loader->LoadAsync(NoteEnd());
    RunFrames();
    // The first frame goes to the bundle, so no asset is reported yet.
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    // Eight assets load together: "c8" and then "c0" to "c6". "c7" is the ninth and waits for a
    // later frame.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("c8", "c0", "c1", "c2", "c3", "c4", "c5", "c6"));
    RunFrames(3);
    // "c0" is already loaded, so its listener is called straight away, without another LoadAsync.
    loader->Add2Load("c0", Note());
    EXPECT_THAT(heard, ElementsAre("c7", "end", "c0"));
}

TEST_F(ResLoaderTest, AnAsynchronousLoadEndsOnceWhateverFails) {
    // Each request meets a different case: an unreadable bundle, a sound bundle without the asset,
    // a scene that loads, and a missing resource.
    Download("runes.bundle", "");
    Download("charms_top.bundle", AssetBundle::Encode({}));
    Start();
    const auto loader = ResLoader::Allocate();
    loader->Add2Load<Rune>("Ember", Note());
    loader->Add2Load<Charm>("Blaze", Note());
    loader->Add2Load<Scene>("Hall", Note());
    loader->Add2Load("resources/nothing", Note());
    loader->LoadAsync(NoteEnd());
    RunFrames(10);
    EXPECT_THAT(heard, UnorderedElementsAre("ember failed", "blaze failed", "hall",
                                            "resources/nothing failed", "end"));
    // Results may arrive in any order, but the end comes after the last of them.
    EXPECT_EQ(heard.back(), "end");
    EXPECT_EQ(Live("blaze")->State(), ResState::Waiting);
    EXPECT_THAT(log.TakeErrors(),
                IsSupersetOf({"Failed Load Asset:blaze", "Failed to Load Resources:nothing",
                              "Failed to Load Asset, Not Find AssetBundleImage:runes.bundle"}));
}

TEST_F(ResLoaderTest, ASynchronousLoadDoesNotWaitForAnAsynchronousOne) {
    Start();
    const auto loader = ResLoader::Allocate();
    loader->Add2Load<Charm>("Blaze", Note());
    loader->LoadAsync(NoteEnd());
    // No frame has run since LoadAsync, so this load has to finish by itself. The pending request
    // must still report once.
    ASSERT_TRUE(LoadAsset<Charm>("Blaze"));
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("blaze", "end"));
}

TEST_F(ResLoaderTest, LettingGoDuringALoadEndsItsListeners) {
    Start();
    auto early = ResLoader::Allocate(), fromListener = ResLoader::Allocate(), partly = ResLoader::Allocate();
    early->Add2Load<Rune>("Ember", Note());
    early->LoadAsync(NoteEnd());
    // Dropping the loader before its first frame silences both the listener and the end callback.
    early.reset();
    // The loader is dropped from inside its own listener, while "Blaze" is still queued. The
    // lambda captures the variable by reference, so it resets the test's own pointer.
    fromListener->Add2Load<Charm>("Ember", [&](bool, Res&) { fromListener.reset(); });
    fromListener->Add2Load<Charm>("Blaze", Note());
    fromListener->LoadAsync(NoteEnd());
    RunFrames(5);
    EXPECT_FALSE(fromListener);
    EXPECT_THAT(heard, IsEmpty());

    partly->Add2Load<Charm>("Frost");
    partly->Add2Load<Charm>("Blaze", Note());
    partly->LoadAsync(NoteEnd());
    RunFrames();
    // "Frost" leaves the loader in mid-load; the end must not keep waiting for it.
    partly->ReleaseRes("Frost");
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("blaze", "end"));
}

TEST_F(ResLoaderTest, AssetsThatNeedThemselvesOrEndlessChainsFail) {
    std::vector<std::string> links(200);
    // "Ember" names itself, which is a circle of one, while "Frost" opens a long chain at "0".
    std::vector<AssetBundle::Entry> entries{{"charm", "Ember", ">Ember"}, {"charm", "Frost", ">0"}};
    // The texts are completed before the next loop, whose entries hold views into these strings.
    for (size_t i = 0; i < links.size(); ++i) links[i] = fmt::format(">{}", i);
    for (size_t i = 1; i < links.size(); ++i) {
        // Charm "0" holds ">1", charm "1" holds ">2", and so on to "198", so "Frost" heads a chain
        // of 200 charms. The limit is met before the absent "199" is.
        entries.push_back({"charm", std::string_view(links[i - 1]).substr(1), links[i]});
    }
    Download("charms_base.bundle", AssetBundle::Encode(entries));
    Start();
    EXPECT_FALSE(LoadAsset<Charm>("Ember"));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("it needs itself")));
    EXPECT_FALSE(LoadAsset<Charm>("Frost"));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("too many assets")));
}

}  // namespace
