#include "app/GameTest.h"
#include "app/framework/GlobalSetting.h"
#include "assets/config/AssetBundleSettings.h"
#include "assets/config/BinarySerializer.h"
#include "assets/config/ResDatas.h"
#include "data/config/ConfigManager.h"
#include "engine/content/Md5.h"
#include "engine/content/Package.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Rect.h"
#include "hotupdate/HotPatchManager.h"
#include "hotupdate/MainConfig.h"
#include "pack/Pack.h"
#include "pack/PatchFolder.h"
#include "support/VirtualDisplay.h"
#include "support/WebServer.h"
#include "ui/panels/MainUIPanel.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

const std::string kManifest = "/Tolvanex/Relase/ServerInfo.xml";
const std::string kOld = "the good old copy", kNew = "the new bundle, whole";

/// The real game, launched against a patch server on loopback.
class HotUpdateTest : public GameTest {
protected:
    HotUpdateTest() { settings = R"({"PatchServer": ")" + server.Address() + "\"}"; }
    ~HotUpdateTest() override { Quit(); }

    static HotFixedPanel& Screen() { return *MainConfig::Instance->hotFixedPanel; }
    static CommonConfirm& Dialog() { return *MainConfig::Instance->commonConfirm; }
    static bool InGame() { return !MainConfig::Instance; }

    /// Runs until a dialog waits for the player, or the game has begun, which gives None.
    HotDialog Settle() {
        EXPECT_TRUE(AwaitNetwork([&] {
            RunFrames();
            return InGame() || Screen().ShownDialog() != HotDialog::None;
        }));
        return InGame() ? HotDialog::None : Screen().ShownDialog();
    }
    HotDialog Boot() {
        Restart();
        return Settle();
    }
    void Click(Handle<Button> button) { ClickAt(ScreenArea(button->Object()).Centre()); }
    HotDialog Confirm() {
        Click(Dialog().ConfirmBtn);
        return Settle();
    }

    /// Serves the file, and gives its line of a manifest.
    Patch Host(const std::string& name, float size = 1) {
        server.Serve("/" + name, WebServer::Page(kNew));
        return {name, server.Address("/" + name), "Android", Md5(kNew), size};
    }
    void Offer(std::vector<Patch> files, const std::string& description = "News") {
        const Pathces superseded{1, "", {Host("superseded")}};
        const ServerInfo manifest{{{"0.9", {superseded}}, {kVersion, {superseded, {2, description, files}}}}};
        server.Serve(kManifest, WebServer::Page(manifest.ToXml()));
    }

    void PutDownload(const std::string& name, const std::string& bytes) {
        fs::create_directories(dataFolder / "DownLoad");
        WriteFile(dataFolder / "DownLoad" / name, bytes);
    }
    Files Downloads() const {
        Files files;
        for (const auto& file : fs::directory_iterator(dataFolder / "DownLoad")) {
            files[file.path().filename()] = ReadFile(file);
        }
        return files;
    }

    const std::string kVersion = InstalledVersion();
    WebServer server;

private:
    static std::string InstalledVersion() {
        Process game({BuiltPath("tolvanex"), "--version"});
        game.Wait();
        return game.Output().substr(0, game.Output().find('\n'));
    }
};

/// Patches that `pack` makes between real packages.
class PatchFolderTest : public HotUpdateTest {
protected:
    static constexpr int kEnergyPrice = 2;

    /// A copy of the shipped package with another price of energy.
    std::string PackageWithPrice(int price) {
        const TempFolder changed;
        WriteOverrides(
            {{"tables/commonconfig.json", fmt::format(R"([{{"CommonId": 2, "Value": {}}}])", price)}},
            SourcePath("content"), platform.packageFile, changed.Get());
        const Package shipped(platform.packageFile);
        Files entries;
        for (const std::string& name : shipped.FileNames()) entries[name] = shipped.Read(name).value();
        entries[kPackagedBundleFolder + "tables.bundle"] = ReadFile(changed / "DownLoad/tables.bundle");
        Package::Write(work / "new.apk", entries);
        return work / "new.apk";
    }

    Pathces Publish(const std::string& package) {
        const Path site = work / "site";
        const Pathces set = WritePatchFolder({platform.packageFile, package, site, server.Address()});
        for (const auto& file : fs::recursive_directory_iterator(site)) {
            if (!file.is_regular_file()) continue;
            server.Serve("/" + relative(file, site).string(), WebServer::Page(ReadFile(file)));
        }
        return set;
    }

    static int Price() { return ConfigManager::Instance().GetCommonValue(kEnergyPrice); }

    TempFolder work;
};

TEST_F(PatchFolderTest, AChangedTableIsOfferedOnceAndSeenInTheGameUntilALaterPatchTakesItBack) {
    Publish(PackageWithPrice(777));
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::None);
    EXPECT_EQ(Price(), 777);
    EXPECT_THAT(Downloads(),
                ElementsAre(testing::Key("asset_bundle_config.bin"), testing::Key("tables.bundle")));

    ASSERT_EQ(Boot(), HotDialog::None);
    EXPECT_EQ(Price(), 777);
    EXPECT_EQ(server.Requests("/Tolvanex/Relase/" + kVersion + "/1/tables.bundle"), 1);

    EXPECT_EQ(Publish(platform.packageFile).Version, 2);
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    EXPECT_EQ(HotPatchManager::Instance().LoadFileCount, 1);
    EXPECT_EQ(ReadFile(dataFolder / "LocalInfo.xml"), ReadFile(work / ("site" + kManifest)));
    ASSERT_EQ(Confirm(), HotDialog::None);
    EXPECT_NE(Price(), 777);
}

TEST_F(HotUpdateTest, WithNothingToDownloadTheGameFindsItsAssetsAndDamagedCopiesAreMadeAgain) {
    server.Serve(kManifest, WebServer::Page(ServerInfo{{{"0.9", {{1, "", {Host("old")}}}}}}.ToXml()));
    platform.reachability = [] { return Reachability::None; };  // loopback needs no network
    Launch();
    const LanguageType bootLanguage = Screen().languageType;
    ASSERT_EQ(Settle(), HotDialog::None);
    EXPECT_FALSE(AssetBundleSettings::LoadAssetResFromStreamingAssetsPath());
    EXPECT_TRUE(ConfigManager::Instance().tab);
    EXPECT_EQ(bootLanguage, GlobalSetting::Instance().languageType);

    const Path copy = dataFolder / "Origin/tables.bundle";
    const std::string tables = ReadFile(copy);
    WriteFile(copy, "damaged");
    ASSERT_EQ(Boot(), HotDialog::None);
    EXPECT_TRUE(ReadFile(copy) == tables);
    EXPECT_EQ(HotPatchManager::Instance().UnPackSumSize * 1024, tables.size());
}

TEST_F(HotUpdateTest, AnEmptyDownloadedConfigLeavesThePackagesConfigsInForce) {
    const std::string empty = BinarySerializer().SerializeBinary({});
    const std::string path = std::string("/") + ResDatas::FileName;
    server.Serve(path, WebServer::Page(empty));
    Offer({{ResDatas::FileName, server.Address(path), "Android", Md5(empty), 1}});
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::None);
    GameTest::Click("LoginPanel/Tran_ButtonList/Button_Start");
    RunFor(0.3);
    EXPECT_TRUE(PanelManager::Get<MainUIPanel>());
}

TEST_F(HotUpdateTest, AsksForWhatThisPlatformLacksAndAgainOnMobileDataThenShowsProgress) {
    Patch foreign = Host("foreign", 99);
    foreign.Platform = "IOS";
    Offer({Host("sound", 99), foreign, Host("damaged", 1280), Host("slow", 1280)});
    server.Serve("/slow", WebServer::Half("12345678", /*hangUp=*/false));
    PutDownload("sound", kNew);
    PutDownload("damaged", kOld);
    platform.reachability = [] { return Reachability::MobileData; };

    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    EXPECT_THAT(Dialog().HotFixDesText->text,
                StartsWith("The current version is " + kVersion + ", there is a 2.5M hot change package"));
    EXPECT_TRUE(exists(dataFolder / "LocalInfo.xml"));
    ASSERT_EQ(Confirm(), HotDialog::MobileDataQuestion);
    EXPECT_EQ(server.Requests("/damaged"), 0);

    Click(Dialog().ConfirmBtn);
    ASSERT_TRUE(AwaitNetwork([&] { return RunFrames(), Screen().HotFixedSlider->FillAmount() == 0.75f; }));
    RunFor(60);  // of the virtual clock, which a time-out does not count
    EXPECT_TRUE(HotPatchManager::Instance().IsRequestInFlight());
    EXPECT_FALSE(Dialog().Object().IsActive());
    EXPECT_EQ(Screen().HotContenText->text, "News");
    EXPECT_THAT(Screen().HotFixedSliderText->text, MatchesRegex("0\\.0[0-3] M/S"));
    EXPECT_EQ(Downloads(), (Files{{"damaged", kNew}, {"sound", kNew}}));
    EXPECT_EQ(ReadFile(dataFolder / "Partial/slow"), "1234") << "what has arrived is on disk";
}

TEST_F(HotUpdateTest, AManifestThatCannotBeHadOffersOneNewCheckForEachAnswer) {
    ASSERT_EQ(Boot(), HotDialog::ServerListError);
    const struct {
        WebServer::Answer answer;
        size_t errors;
    } faults[] = {
        {WebServer::Page("<ServerInfo/>", 500), 0},
        {WebServer::Page("<html>Please log in</html>"), 1},
        {WebServer::Page("<ServerInfo><GameVersion"), 1},
        {WebServer::Half("<ServerInfo/><!-- more -->", /*hangUp=*/true), 0},
        {WebServer::Endless(), 0},
    };
    for (const auto& [answer, errors] : faults) {
        server.Serve(kManifest, answer);
        ASSERT_EQ(Confirm(), HotDialog::ServerListError);
        EXPECT_EQ(server.Requests(kManifest), 1);
        EXPECT_THAT(log.TakeErrors(), SizeIs(errors));
    }

    server.Serve(kManifest, WebServer::Half("<ServerInfo/>", /*hangUp=*/false));
    Click(Dialog().ConfirmBtn);
    ASSERT_TRUE(AwaitNetwork([&] { return RunFrames(), server.Requests(kManifest) == 1; }));
    EXPECT_FALSE(Dialog().ConfirmBtn->interactable) << "while the check runs";
    Click(Dialog().CancleBtn);
    EXPECT_EQ(World::Current().ExitCode(), 0);
}

TEST_F(HotUpdateTest, AFileThatKeepsFailingIsTriedFiveTimesAndNeverHidesTheGoodCopy) {
    Offer({Host("ui"), Host("fx", 0)});
    PutDownload("ui", kOld);
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    for (const auto& answer :
         {WebServer::Page("damaged"), WebServer::Page(kNew, 503), WebServer::Half(kNew, /*hangUp=*/true),
          WebServer::Endless(), WebServer::Redirect("file:///dev/zero")}) {
        server.Serve("/ui", answer);
        ASSERT_EQ(Confirm(), HotDialog::DownloadError);
        EXPECT_THAT(Dialog().HotFixDesText->text, StartsWith("ui; and other"));
        EXPECT_EQ(server.Requests("/ui"), 5);
        EXPECT_THAT(log.TakeErrors(), Contains("资源重复下载4次MD5校验都失败，请检查资源ui;"));
        EXPECT_EQ(Downloads(), (Files{{"fx", kNew}, {"ui", kOld}}));
    }
    Host("ui");
    {
        const SimulatedDiskFault fullDisk(WriteStep::Write);
        ASSERT_EQ(Confirm(), HotDialog::DownloadError);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("cannot write")));
        EXPECT_EQ(Downloads(), (Files{{"fx", kNew}, {"ui", kOld}}));
    }
    ASSERT_EQ(Confirm(), HotDialog::None);
    EXPECT_EQ(Downloads(), (Files{{"fx", kNew}, {"ui", kNew}}));
    EXPECT_EQ(server.Requests("/fx"), 1);
}

TEST_F(HotUpdateTest, NoFileOfAPatchSetStandsInForAnother) {
    Offer({Host("notes.tmp"), Host("notes"), Host("notes.part")});
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::None);
    EXPECT_EQ(Downloads(), (Files{{"notes", kNew}, {"notes.part", kNew}, {"notes.tmp", kNew}}));
}

TEST_F(HotUpdateTest, AFileFarBeyondItsListedSizeIsRefusedAsAFailedTry) {
    const std::string large(300 << 10, 'x');
    server.Serve("/large", WebServer::Page(large));
    const Patch listed{"large", server.Address("/large"), "Android", Md5(large), 1};
    Offer({listed, Host("small")});
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::DownloadError);
    EXPECT_EQ(server.Requests("/large"), 5);
    EXPECT_THAT(log.TakeErrors(), Contains(StartsWith("Download Errorlarge from " + listed.Url + " passes")));
    EXPECT_EQ(Downloads(), (Files{{"small", kNew}}));
    EXPECT_TRUE(fs::is_empty(dataFolder / "Partial"));

    Offer({{"large", listed.Url, "Android", listed.Md5, 300}, Host("small")});
    ASSERT_EQ(Confirm(), HotDialog::None);
    EXPECT_TRUE(ReadFile(dataFolder / "DownLoad/large") == large);
}

TEST_F(HotUpdateTest, HostileNamesFailAndTouchNothing) {
    WriteFile(dataFolder / "outside", kNew);  // were it read, its entry would count as done
    std::vector<Patch> files;
    for (const char* name : {"", ".", "..", "../outside", "../planted", "a\\b", "other"}) {
        files.push_back(Host("planted", 0));
        files.back().Name = name;
    }
    files[5].Url = Host("a\\b").Url;
    files.push_back({"outside", "file://" + (dataFolder / "outside").string(), "Android", Md5(kNew)});
    Offer(files);

    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::DownloadError);
    EXPECT_THAT(log.TakeErrors(), Contains(EndsWith("资源;.;..;../outside;../planted;a\\b;other;outside;")));
    EXPECT_THAT(Downloads(), IsEmpty());
    EXPECT_FALSE(exists(dataFolder / "planted"));
    EXPECT_EQ(HotPatchManager::Instance().GetProgress(), 0) << "of an empty total";
}

TEST_F(HotUpdateTest, OfAServersEndlessTextsOnlyTheStartIsShown) {
    std::string endless;
    for (int i = 0; i < 10'000; ++i) endless += "长";
    Offer({{endless, "", "Android"}}, endless);
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::DownloadError);
    for (const Handle<Text>& text : {Screen().HotContenText, Dialog().HotFixDesText}) {
        EXPECT_THAT(text->text, HasSubstr("长…"));
        EXPECT_TRUE(text->Layout().fits) << text->Where();
    }
    log.TakeErrors();
}

TEST_F(HotUpdateTest, KilledInTheMiddleOfAFileTheNextStartFetchesOnlyThatOne) {
    Offer({Host("first"), Host("second")});
    server.Serve("/second", WebServer::Half(kNew, /*hangUp=*/false));
    PutDownload("second", kOld);
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    const Vec2 confirm = ScreenArea(Dialog().ConfirmBtn->Object()).Centre();
    const std::string x = fmt::format("{:.0f}", confirm.x);
    const std::string y = fmt::format("{:.0f}", World::Current().screenSize.y - confirm.y);
    Quit();

    const VirtualDisplay display;
    WriteFile(dataFolder / "settings.json", settings);
    Process game(display.Command(
        {BuiltPath("tolvanex"), "--data-dir", dataFolder.Get(), "--settings", dataFolder / "settings.json"}));
    const auto click = display.Command(
        {"xdotool", "search", "--name", "^Tolvanex$", "mousemove", "--window", "%1", x, y, "click", "1"});
    ASSERT_TRUE(AwaitNetwork([&] { return Process(click).Wait(), server.Requests("/second") > 0; }));
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(), 128 + SIGKILL);
    EXPECT_EQ(Downloads(), (Files{{"first", kNew}, {"second", kOld}}));

    Host("second");
    ASSERT_EQ(Boot(), HotDialog::DownloadQuestion);
    ASSERT_EQ(Confirm(), HotDialog::None);
    EXPECT_EQ(Downloads(), (Files{{"first", kNew}, {"second", kNew}}));
    EXPECT_EQ(server.Requests("/first"), 1);
}

TEST_F(HotUpdateTest, TheLaunchPicksTheFolderAndTheLanguageAndWithoutANetworkBothButtonsQuit) {
    settings.insert(1, R"("hotType": "Debug", )");
    server.Serve("/Tolvanex/Debug/ServerInfo.xml", WebServer::Page("<ServerInfo/>"));
    ASSERT_EQ(Boot(), HotDialog::None);

    // Nothing is left to copy now, so the dialog comes up while the scene starts.
    settings = R"({"PatchServer": "http://patches.invalid", "languageType": "Chinese"})";
    platform.reachability = [] { return Reachability::None; };
    for (const auto button : {&CommonConfirm::ConfirmBtn, &CommonConfirm::CancleBtn}) {
        ASSERT_EQ(Boot(), HotDialog::NoNetwork);
        EXPECT_EQ(Dialog().Title->text, "网络链接失败");
        Click(Dialog().*button);
        EXPECT_EQ(World::Current().ExitCode(), 0);
    }
}

TEST_F(HotUpdateTest, ABundleNamedByADownloadedConfigNeverLiesOutsideTheDownloadFolder) {
    Launch();
    PutDownload("inside", kNew);
    WriteFile(dataFolder / "outside", kNew);
    EXPECT_TRUE(fs::exists(AssetBundleSettings::AssetBundleName2Url("inside")));
    EXPECT_THAT(AssetBundleSettings::AssetBundleName2Url("../outside"), Not(HasSubstr("DownLoad")));
}

}  // namespace
