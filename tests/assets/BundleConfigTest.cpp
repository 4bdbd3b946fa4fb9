/*
 * Checks how the resource kit finds its bundle configuration and looks assets up in it. Tests put
 * encoded config files in the download folder, start the kit with or without downloads, then ask
 * the shared config table which bundle owns a name. Downloads have to be in place before the kit
 * initialises, because the config is read then. The last test covers how paths resolve to the
 * package or the disk.
 */
#include "assets/KitTest.h"
#include "assets/ResBridge.h"
#include "assets/ResLoaderManager.h"
#include "assets/ResMgr.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/config/BinarySerializer.h"
#include "assets/config/ResDatas.h"
#include "assets/settings/ResServices.h"
#include "assets/settings/ZipFileHelper.h"
#include "engine/content/AssetBundle.h"

using namespace engine;
using namespace testing;

namespace {

class BundleConfigTest : public KitTest {
protected:
    static std::string Encode(const GroupSerializeData& group) {
        return BinarySerializer().SerializeBinary({{group}});
    }
    static std::string BundleOf(std::string_view name, std::string_view bundle = {},
                                std::string_view type = {}) {
        const auto keys = ResSearchKeys::Allocate(name, bundle, type);
        const AssetData* data = AssetBundleSettings::AssetBundleConfigFile().GetAssetData(*keys);
        // A missing entry gives "none", which keeps it apart from an entry whose bundle name is
        // empty.
        return data ? data->mOwnerBundleName : "none";
    }

    void StartFromDownloads() {
        Install();
        // KitTest::Start reaches Init without this switch, and then a downloaded config is passed
        // over.
        AssetBundleSettings::SetLoadAssetResFromStreamingAssetsPath(false);
        ResSystem::Init();
    }
};

TEST_F(BundleConfigTest, TheFirstFileIsIndexedAndLaterOnesAddDependencies) {
    Download(ResDatas::FileName, ReadFile(SourcePath("tests/fixtures/asset_bundle_config.bin")));
    // The second file repeats "extra" to provoke the duplicate message, and gives "ui" a
    // dependency that the first file lacks.
    Download("more/" + std::string(ResDatas::FileName),
             Encode({"more", {{"ui", {"actors"}}}, {{"ui"}, {"extra", "ui"}, {"extra", "ui"}}}));
    StartFromDownloads();
    ResSystem::Init();
    // Both counts are taken after the second Init, so they would show files being read again.
    EXPECT_EQ(log.Count("Load AssetConfig From File:"), 2);
    EXPECT_EQ(log.Count("Already Add AssetData :extra \n OldAB:ui      NewAB:ui"), 2);

    // The fixture lists "hero" in both "actors" and "ui", under different type codes. A bare name
    // yields the first entry, while a bundle or a type can pick the other. Case does not matter:
    // "Hero" and "UI" match lower-case entries.
    EXPECT_EQ(BundleOf("Hero"), "actors");
    EXPECT_EQ(BundleOf("hero", "UI"), "ui");
    EXPECT_EQ(BundleOf("hero", {}, "sprite"), "ui");
    EXPECT_EQ(BundleOf("hero", {}, "audio"), "actors");
    EXPECT_EQ(BundleOf("hero", "common"), "none");
    // "extra" stands in the second file alone, whose assets are not indexed, and "frost" in the
    // package's config, which is not merged in.
    EXPECT_EQ(BundleOf("extra"), "none");
    EXPECT_EQ(BundleOf("frost"), "none");

    const IResDatas& config = AssetBundleSettings::AssetBundleConfigFile();
    EXPECT_THAT(config.GetAllDependenciesByUrl(AssetBundleSettings::AssetBundleName2Url("actors")),
                ElementsAre("common"));
    // The first file gives "ui" no dependencies, so "actors" can come from the second file alone.
    EXPECT_THAT(config.GetAllDependenciesByUrl("ui"), ElementsAre("actors"));
}

TEST_F(BundleConfigTest, ThePackagesConfigServesUnlessADownloadedOneIsWantedAndSound) {
    // Stops the kit as well, so that each case below starts from a new world.
    const auto expectPackaged = [&] {
        EXPECT_EQ(BundleOf("Frost"), "charms_base.bundle");
        Stop();
    };
    // This config would place "frost" in bundle "a", so the answer reveals which of the two
    // configs was read.
    Download(ResDatas::FileName, Encode({"g", {{"a"}}, {{"frost", "a"}}}));
    Start();
    expectPackaged();

    // An unreadable download is logged and the package's config takes over; with no download
    // folder at all, the same happens without an error being expected.
    Download(ResDatas::FileName, "<html>");
    StartFromDownloads();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Failed Deserialize AssetDataTable:")));
    expectPackaged();

    std::filesystem::remove_all(folder / "DownLoad");
    StartFromDownloads();
    expectPackaged();
}

TEST_F(BundleConfigTest, InitialisesAsynchronouslyToo) {
    Install();
    const Lifetime owner;
    bool done = false;
    ResSystem::InitAsync(owner, [&] { done = true; });
    // Nothing can be loaded until the callback has run. The errors of this early attempt are
    // expected and dropped in the next line.
    EXPECT_FALSE(LoadAsset<Charm>("Frost"));
    log.TakeErrors();
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(LoadAsset<Charm>("Frost"));
}

TEST_F(BundleConfigTest, BundlesInACircleLoadAndAnAssetWithoutABundleFails) {
    using enum ResLoadType;
    // Bundles "a" and "b" need each other, and "x" must still load from "a". The entry "stray" has
    // bundle index 1 but no owner name, so its load fails with that index in the message.
    Download(ResDatas::FileName,
             Encode({"g",
                     {{"a", {"b"}}, {"b", {"a"}}},
                     {{"a"}, {"b", "", 1}, {"x", "a", 0, ABAsset}, {"stray", "", 1, ABAsset}}}));
    Download("a", engine::AssetBundle::Encode({{"charm", "X", "found"}}));
    Download("b", engine::AssetBundle::Encode({}));
    StartFromDownloads();
    const auto loader = ResLoader::Allocate();
    loader->Add2Load(std::vector<std::string>{"x", "stray"});
    int ends = 0;
    loader->LoadAsync([&] { ++ends; });
    RunFrames(5);
    // A failed asset neither blocks the end callback nor makes it run twice.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ResLoader::FailureCount(), 1);
    EXPECT_EQ(loader->LoadSync("x")->Name(), "X");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not Find AssetBundle In Config:1"));
}

TEST_F(BundleConfigTest, FindsFilesInThePackageAndOnTheDisk) {
    Install();
    IResSettings& settings = *ResBridge::Setting;
    const IZipFileHelper& files = ResServices::Get<IZipFileHelper>();
    const std::string inPackage = folder / "small.zip/!/assets/";
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Res"));

    std::vector<std::string> found;
    files.GetFileInInner(ResDatas::FileName, found);
    EXPECT_THAT(found, ElementsAre(inPackage + "AssetBundles/Android/asset_bundle_config.bin"));
    EXPECT_FALSE(files.OpenReadStream(inPackage + "nothing"));
    EXPECT_FALSE(files.OpenReadStream(folder / "nothing"));
    EXPECT_FALSE(files.OpenReadStream(""));
    // Of the three failed reads, just the one inside the package logs an error; a missing disk
    // file and an empty path stay quiet.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can't Find File " + inPackage + "nothing"));

    WriteFile(folder / "Res/note", "kept");
    // "note" exists under Res and is read from there, whereas "other" does not and resolves into
    // the package.
    EXPECT_EQ(files.OpenReadStream(settings.GetResPathInPersistentOrStream("note")), "kept");
    EXPECT_EQ(settings.GetResPathInPersistentOrStream("other"), inPackage + "other");
    // Two steps up from "a/b/c" pass "a/b" and reach "a".
    EXPECT_EQ(settings.GetParentDir("a/b/c", 2), "a");
    // The folder and the last extension go and the rest is lower-cased, so the dot inside
    // "Hero.Idle" survives.
    EXPECT_EQ(settings.AssetPath2Name("a.b/Hero.Idle.json"), "hero.idle");
}

}  // namespace
