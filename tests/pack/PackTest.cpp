#include "pack/Pack.h"

#include <nlohmann/json.hpp>

#include "app/GameTest.h"
#include "assets/KitTest.h"
#include "assets/ResLoaderManager.h"
#include "assets/config/BinarySerializer.h"
#include "assets/config/ResDatas.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Md5.h"
#include "engine/content/Package.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

using namespace engine;
using namespace testing;

namespace {

using PackTest = KitTest;
using PackagedGameTest = GameTest;

TEST_F(PackTest, GroupsByFolderAndMergesFoldersThatNeedOneAnother) {
    sources["charms/base/Spark.txt"] = ">Blaze";
    const Files entries = PackSources();
    const auto config =
        BinarySerializer().DeserializeBinary("", entries.at(kPackagedBundleFolder + ResDatas::FileName));
    std::vector<ABUnit> units;
    for (const auto& group : config->mAssetDataGroup) units.push_back(group.mAbUnitArray.at(0));
    const std::string charms = "charms_base.bundle";
    EXPECT_THAT(units, ElementsAre(ABUnit{charms}, ABUnit{"runes.bundle"}, ABUnit{"scenes.bundle", {charms}},
                                   ABUnit{"templates.bundle", {charms}}));
}

TEST_F(PackTest, BuildsInTheFirstSceneAndTheDigestsOfTheBundles) {
    const Files entries = PackSources();
    const AssetBundle builtIn("", entries.at(Package::kBuiltInEntry));
    std::map<std::string_view, std::string_view> byName;
    for (const auto& entry : builtIn.Entries()) byName[entry.name] = entry.bytes;
    ASSERT_THAT(byName, ElementsAre(testing::Key("ABMD5"), testing::Key("Frost"), testing::Key("Start"),
                                    testing::Key("Version")));

    const auto digests = nlohmann::json::parse(byName["ABMD5"]);
    EXPECT_EQ(digests.size(), 5u);
    for (const auto& digest : digests) {
        const std::string& bytes = entries.at(kPackagedBundleFolder + digest["ABName"].get<std::string>());
        EXPECT_EQ(digest["MD5"], Md5(bytes));
        EXPECT_EQ(digest["ABSize"].get<double>() * 1024, bytes.size());
    }
}

TEST_F(PackTest, TheSameContentGivesTheSameBytesAtAnyTime) {
    Package::Write(folder / "a", PackSources());
    Package::Write(folder / "b", PackSources());
    const std::string bytes = ReadFile(folder / "a");
    EXPECT_EQ(bytes, ReadFile(folder / "b"));
    EXPECT_EQ(bytes.substr(10, 4), std::string("\0\0\x21\0", 4)) << "the first entry's time and date";
}

TEST_F(PackTest, ReportsEveryFaultOnceWithItsPlace) {
    sources["charms/base/Ember.txt"] = ">Lost";
    sources["charms/Loop.txt"] = ">Loop";
    sources["templates/A.json"] = R"({"/Arm": {"CharmHolder": {"charm": "Gone"}}})";
    sources["templates/B.json"] = R"({"Unheard": {}})";
    sources["templates/C.json"] = R"({"CharmHolder": {"colour": 1}})";
    sources["templates/D.json"] = "{";
    const auto lines = [](const std::string& text) {
        const auto pieces = Split(text, '\n');
        return std::vector<std::string>(pieces.begin(), pieces.end());
    };
    const auto faults = ElementsAre(
        "charms/Loop.txt: it needs itself to load", "charms/base/Ember.txt: there is no charm named \"Lost\"",
        "templates/A.json: /Arm.CharmHolder.charm: there is no charm named \"Gone\"",
        "templates/B.json: Unheard: unknown component", StartsWith("templates/C.json: CharmHolder.colour: "),
        AllOf(StartsWith("templates/D.json: "), HasSubstr("line 1")));
    EXPECT_THAT([&] { PackSources(); }, ThrowsMessage<ContentError>(ResultOf(lines, faults)));
}

TEST_F(PackTest, RunsTheChecksAcrossAssets) {
    ContentFolder content;
    content.Put("charms/Ember.txt", "warm");
    const auto check = [](ContentCheck& context) {
        context.Report("charms/Ember.txt", "too " + context.assets.Require<Charm>("Ember")->text);
    };
    EXPECT_THAT([&] { Pack(content, "1", {check}); },
                ThrowsMessage<ContentError>(StrEq("charms/Ember.txt: too warm")));
}

TEST_F(PackTest, AnOverrideRewritesOnlyItsBundleAndThoseBasedOnIt) {
    const TempFolder content;
    for (const auto& [file, text] : sources) {
        std::filesystem::create_directories((content / file).parent_path());
        WriteFile(content / file, text);
    }
    Start();
    WriteOverrides({{"templates/Ember.json", R"({"tag": "New"})"}}, content.Get(),
                   world->GetPlatform().packageFile, folder.Get());
    std::vector<std::string> written;
    for (const auto& file : std::filesystem::directory_iterator(folder / "DownLoad")) {
        written.push_back(file.path().filename());
    }
    EXPECT_THAT(written, UnorderedElementsAre("templates.bundle", "scenes.bundle"));
    EXPECT_EQ(world->Assets().Require<Scene>("Hall")->Root()->children.at(0).tag, "New");
    EXPECT_TRUE(LoadAsset<Template>("Hall"));
}

TEST_F(PackagedGameTest, OverridesAddSourcesThatNameOneAnother) {
    Override("templates/Plinth.json", R"({"tag": "Old"})");
    Override("templates/new/Statue.json", R"({"base": "Plinth", "CharmHolder": {"charm": "Luck"}})");
    Override("charms/Luck.txt", "seven");
    Override("templates/Plinth.json", R"({"tag": "New"})");
    Launch();
    SceneObject& statue = Instantiate(LoadAsset<Template>("Statue"));
    EXPECT_EQ(statue.Tag(), "New");
    EXPECT_EQ(statue.Get<CharmHolder>()->charm->text, "seven");
}

TEST_F(PackagedGameTest, APackageThatCannotStartTheGameSaysSo) {
    platform.packageFile = dataFolder / "broken.apk";
    WriteFile(platform.packageFile, "not a zip");
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<ContentError>(StartsWith("cannot open the package ")));

    Package::Write(platform.packageFile, {{Package::kBuiltInEntry, AssetBundle::Encode({})}});
    Launch();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("there is no scene named")));
    EXPECT_EQ(World::Current().ExitCode(), EXIT_FAILURE);
}

}  // namespace
