#include <gmock/gmock.h>

#include "hotupdate/BinarySerializeOpt.h"
#include "hotupdate/MD5Manager.h"
#include "hotupdate/PackagedTexts.h"
#include "hotupdate/ServerInfo.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

using namespace engine;
using namespace testing;

namespace {

struct PatchFormatsTest : Test {
    static std::optional<ServerInfo> Read(const Path& file) {
        return BinarySerializeOpt::XmlDeserialize<ServerInfo>(file);
    }

    LogCapture log;
    TempFolder folder;
    const std::string file = folder / "file";
};

TEST_F(PatchFormatsTest, ReadsAManifestFromAnotherWriterAndWritesItBack) {
    const ServerInfo foreign = Read(SourcePath("tests/fixtures/ServerInfo.xml")).value();
    ASSERT_TRUE(BinarySerializeOpt::XmlSerialize(file, foreign));
    for (const ServerInfo& info : {foreign, Read(file).value()}) {
        ASSERT_EQ(info.GameVersion.size(), 2u);
        EXPECT_THAT(info.Find("1.0.2")->Pathces, IsEmpty());
        const Pathces& latest = info.Find("1.0.3")->Pathces.at(1);
        EXPECT_EQ(latest.Version, 2);
        EXPECT_EQ(latest.Des, "新图标 & <fixes>");
        EXPECT_EQ(latest.Files.at(1), (Patch{"actors", "http://127.0.0.1:8000/files/actors", "IOS",
                                             "6d0bb00954ceb7fbee436bb55a8397a9", 0.09765625f}));
    }
}

TEST_F(PatchFormatsTest, TheBinaryFormCountsEachTextAndList) {
    using namespace std::string_literals;
    const ServerInfo info{{{"v", {{7, "", {{"n", "u", "p", "m", 2}}}}}}};
    ASSERT_TRUE(BinarySerializeOpt::BinarySerialize(file, info));
    EXPECT_EQ(ReadFile(file), "\1\0\0\0\1\0\0\0v"s + "\1\0\0\0\7\0\0\0\0\0\0\0"s +
                                  "\1\0\0\0\1\0\0\0n\1\0\0\0u\1\0\0\0p\1\0\0\0m\0\0\0\x40"s);
}

TEST_F(PatchFormatsTest, RefusesWhatIsNoManifestButDoesWithoutASize) {
    const auto withFile = [](const std::string& attributes) {
        return "<ServerInfo><GameVersion><Pathces><Files " + attributes +
               "/></Pathces></GameVersion></ServerInfo>";
    };
    for (const std::string& text : std::vector<std::string>{"", "<html>Bad gateway</html>", "<ServerInfo>",
                                                            withFile("Size='big'"), withFile("Size='nan'")}) {
        WriteFile(file, text);
        EXPECT_FALSE(Read(file)) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("此xml无法转成二进制: " + file + ",")));
    }
    EXPECT_EQ(ServerInfo::FromXml(withFile("")).GameVersion.at(0).Pathces.at(0).Files.at(0).Size, 0);
}

TEST_F(PatchFormatsTest, AFileMayPassItsListedSizeOnlyAsFarAsRoundingGoes) {
    const struct {
        float size;  // kilobytes
        size_t bytes;
        bool allowed;
    } cases[] = {
        {9.8f, 10'000, true},                              // 9.765625 KB, rounded
        {9.7f, 10'000, true},         {61, 63'477, true},  // 61.99 KB, cut to a whole kilobyte
        {11980.8f, 12'268'339, true},                      // the music bundle
        {123457, 126'419'764, true},                       // 123456.8 KB to six digits
        {1, 3 << 10, false},                               // a small size is no reason to allow more
        {0, 64 << 20, true},                               // without a size
        {0, (64 << 20) + 1, false},   {1e9f, (512 << 20) + 1, false},  // however large the size
    };
    for (const auto& [size, bytes, allowed] : cases) {
        EXPECT_EQ(bytes <= Patch{.Size = size}.MostBytes(), allowed) << size << " KB, " << bytes << " bytes";
    }
}

TEST_F(PatchFormatsTest, ThePackagedTextsKeepWhatCameFirst) {
    std::optional<std::string> version, package;
    ParseVersionText("V|9\nP|a;Q|b", version, package);
    EXPECT_FALSE(version || package);
    ParseVersionText("V|2.1;P|x.y\nV|3;P|z", version, package);
    ParseVersionText("V;P", version, package);
    EXPECT_EQ(version, "2.1");
    EXPECT_EQ(package, "x.y");

    EXPECT_THAT(ABMD5::ParseList(R"([{"ABName": "a", "ABSize": 1.5, "MD5": "x"}, {"ABName": "a"}])"),
                ElementsAre(FieldsAre("a", 1.5f, "x")));
}

TEST_F(PatchFormatsTest, AMissingFileHasNoDigestAndAnEmptyOneHas) {
    const MD5Manager digests;
    EXPECT_FALSE(digests.BuildFileMd5(file));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    WriteFile(file, "");
    ASSERT_TRUE(digests.SaveMd5(file));
    EXPECT_EQ(digests.GetMd5(file), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
