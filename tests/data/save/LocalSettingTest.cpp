/*
 * Checks the save from text to file: the format's reader and writer, the settings that hold the
 * sections, and the handling of damaged files and failing disks. A change is made in memory,
 * noticed while frames run, and written then or at quit. A file that cannot be read is kept under
 * another name before a new one takes its place.
 */
#include "data/save/LocalSetting.h"

#include "app/GameTest.h"
#include "app/framework/Shutdown.h"
#include "data/save/SaveFormat.h"
#include "engine/content/ContentError.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kEmptySave =
    R"({"DungenoInfo":null,"UserInfo":null,"SkinShopInfo":null,"RankInfo":null,"DeadDayInfo":null})";
// Exactly as the writer puts it, so it can be compared after a round trip. It holds the awkward
// cases: an escaped quote and line break, text beyond ASCII, the largest int, and dictionaries
// whose keys are not sorted and must keep their order.
const std::string kFullSave =
    R"({"DungenoInfo":{"level":3,"SubLevelIdx":0,"Level":3},)"
    R"("UserInfo":{"userId":1,"userName":"矿工\"\n","diamond":7,"gold":2147483647,"energy":5,)"
    R"("flowerDic":{"203":1,"201":3},"todayShareNum":0,"IsAgreePrivacyPolicy":true,"RefreshDay":15},)"
    R"("SkinShopInfo":{"alreadyBuySkin":[3,1],"dressSkinId":1},)"
    R"("RankInfo":{"SelectAreaId":2,"RankValueDic":{"9":30,"2":20,"10":10}},)"
    R"("DeadDayInfo":{"SceneGoodLevelDic":{"2":3,"1":1}}})";

class LocalSettingTest : public GameTest {
protected:
    // Replaces the section without asking for a save, so a test sees whether the game notices the
    // change by itself.
    static void ChangeProgress(int level) {
        LocalSetting::Settings->DungenoInfo = std::make_shared<DungenoInfo>(DungenoInfo{.level = level});
    }
};

TEST_F(LocalSettingTest, AFirstStartWritesFiveEmptySections) {
    Launch();
    EXPECT_EQ(ReadSave(), kEmptySave);
    // The key is in the file, but a null section does not count as present.
    EXPECT_FALSE(LocalSetting::HasKey(SaveKey::UserInfo));
}

TEST_F(LocalSettingTest, AFullSaveIsRewrittenOnTheFirstFrameWithNothingLost) {
    // The added white space makes the file differ from what the writer produces, so equality
    // afterwards proves that it was written anew.
    WriteSave("\n " + kFullSave + "\n");
    Launch();
    EXPECT_EQ(ReadSave(), kFullSave);
    EXPECT_TRUE(LocalSetting::HasKey(SaveKey::RankInfo));
    // Asking for a key respects case, unlike reading a file, where "RANKINFO" is accepted.
    EXPECT_FALSE(LocalSetting::HasKey("rankinfo"));
}

// The fuzzers and tools run worlds without a data folder, from wherever they were started.
TEST(LocalSettingWithoutFolderTest, KeepsTheSaveInMemoryAndTouchesNoFileWhereItWasStarted) {
    const TempFolder started;
    const Path before = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it must be put back before the test
    // ends. Until then a stray relative write would land in the empty folder and be seen.
    std::filesystem::current_path(started.Get());
    {
        World world;
        LocalSetting::LoadConfig();
        LocalSetting::Settings->DungenoInfo = std::make_shared<DungenoInfo>(DungenoInfo{.level = 4});
        EXPECT_TRUE(LocalSetting::SaveConfig());
        EXPECT_TRUE(std::filesystem::is_empty(started.Get()));

        // This file has the save's name and lies in the current folder. It must be neither read
        // nor overwritten, which the last line of the test confirms after shutdown has had its
        // chance to write.
        WriteFile(started / "LocalSetting", kFullSave);
        LocalSetting::LoadConfig();
        EXPECT_FALSE(LocalSetting::HasKey(SaveKey::UserInfo)) << "a file beside it is not its save";
        EXPECT_TRUE(LocalSetting::SaveConfig());
    }
    RunShutdown();
    std::filesystem::current_path(before);
    EXPECT_EQ(ReadFile(started / "LocalSetting"), kFullSave);
}

TEST(SaveFormatTest, ReadsWhatOtherWritersMayLeave) {
    // Members take effect in the order of the text. "Level" sets SubLevelIdx back to 0, so a 4
    // read before it is lost and a 4 read after it stays. Names match in any case, unknown members
    // are skipped, and a repeated skin is kept once.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"DungenoInfo":{"level":2,"SubLevelIdx":4,"Level":2}})",
         R"({"level":2,"SubLevelIdx":0,"Level":2})"},
        {R"({"DungenoInfo":{"Level":2,"SubLevelIdx":4}})", R"({"level":2,"SubLevelIdx":4,"Level":2})"},
        {R"({"RANKINFO":{"selectareaid":4,"extra":[1]},"Other":1})",
         R"({"SelectAreaId":4,"RankValueDic":{}})"},
        {R"({"SkinShopInfo":{"alreadyBuySkin":null}})", R"({"alreadyBuySkin":[],"dressSkinId":-1})"},
        {R"({"SkinShopInfo":{"alreadyBuySkin":[2,1,2]}})", R"("alreadyBuySkin":[2,1])"},
        {R"({"UserInfo":{"userName":null,"flowerDic":null}})", R"("userName":null,"diamond":0)"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_THAT(SaveFormat::Write(*SaveFormat::Read("save", text)), HasSubstr(written));
    }
    // Blank text and a bare null are no error; they give no record, and the caller has to test for
    // that.
    EXPECT_FALSE(SaveFormat::Read("save", " \n"));
    EXPECT_FALSE(SaveFormat::Read("save", "null"));
}

TEST(SaveFormatTest, RefusesWrongKindsAndEveryTruncation) {
    // A wrong kind is refused, never converted. 2147483648 is one past the largest int, and the
    // key "1x" must not pass as 1.
    for (const char* text :
         {"[]", R"({"UserInfo":3})", R"({"UserInfo":{"gold":"many"}})", R"({"UserInfo":{"gold":2147483648}})",
          R"({"UserInfo":{"flowerDic":{"1x":1}}})"}) {
        EXPECT_THROW(SaveFormat::Read("save", text), ContentError) << text;
    }
    // Every cut ends before the closing brace. Length 0 is left out, since blank text is not
    // refused.
    for (size_t length = 1; length < kFullSave.size(); ++length) {
        EXPECT_THROW(SaveFormat::Read("save", kFullSave.substr(0, length)), ContentError) << length;
    }
}

TEST(SaveFormatTest, ACorruptedByteIsRefusedOrGivesARecordThatCanBeWritten) {
    for (size_t place = 0; place < kFullSave.size(); ++place) {
        // Each place is tried with a NUL, a digit, a quote that shifts where strings begin and
        // end, and a byte that is not valid in UTF-8. Any exception other than ContentError fails
        // the test, whether it comes from reading or from writing.
        for (char byte : {'\0', '9', '"', '\xff'}) {
            std::string text = kFullSave;
            text[place] = byte;
            try {
                EXPECT_THAT(SaveFormat::Write(*SaveFormat::Read("save", text)), HasSubstr("DeadDayInfo"));
            } catch (const ContentError&) {
            }
        }
    }
}

TEST_F(LocalSettingTest, EveryDamagedSaveIsKept) {
    // The first is well-formed JSON with a wrong kind in its second section; the second breaks off
    // after 70 bytes.
    const std::string first = R"({"RankInfo":{},"UserInfo":7})", second = kFullSave.substr(0, 70);
    for (const std::string& text : {first, second}) {
        WriteSave(text);
        Launch();
        EXPECT_THAT(log.TakeErrors(), ElementsAre("存档解析失败" + text));
        // Launching alone leaves the damaged file where it is. Quitting writes the empty save, and
        // by then the old text must have been set aside.
        EXPECT_EQ(ReadSave(), text);
        Quit();
        EXPECT_EQ(ReadSave(), kEmptySave);
    }
    EXPECT_EQ(ReadFile(dataFolder / "LocalSetting.damaged"), first);
    // The second damaged save gets a number, so it does not replace the first.
    EXPECT_EQ(ReadFile(dataFolder / "LocalSetting.damaged.2"), second);
}

TEST_F(LocalSettingTest, AnUnreadableSaveIsMovedAside) {
    // A folder in the save's place cannot be read as a file, so opening fails rather than parsing.
    // It is moved aside whole, as a damaged file would be.
    std::filesystem::create_directory(dataFolder / "LocalSetting");
    Launch();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("LoadFile fail! path:")));
    Quit();
    EXPECT_EQ(ReadSave(), kEmptySave);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "LocalSetting.damaged"));
}

TEST_F(LocalSettingTest, AFailedWriteKeepsTheOldFileIsLoggedOnceAndIsTriedAgain) {
    Launch();
    int level = 0;
    // Whichever step fails, the old save must remain complete, even when the new text was already
    // written and only the rename was refused.
    for (WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        const std::string old = ReadSave();
        {
            const SimulatedDiskFault fault(step);
            ChangeProgress(++level);
            // The fault lasts for many frames, yet one log entry is expected. The end of the block
            // lifts it, and the next two seconds must bring the write without another change.
            RunFor(3);
        }
        EXPECT_EQ(ReadSave(), old);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
        RunFor(2);
        EXPECT_THAT(ReadSave(), HasSubstr("\"level\":" + std::to_string(level)));
    }
}

TEST_F(LocalSettingTest, AChangeInTheLastFrameIsWrittenAtQuit) {
    Launch();
    ChangeProgress(6);
    // No frame has run since the change, so the file is still the old one and only quitting can
    // write it.
    EXPECT_EQ(ReadSave(), kEmptySave);
    Quit();
    EXPECT_THAT(ReadSave(), HasSubstr("\"level\":6"));
}

TEST_F(LocalSettingTest, AResolvedTextCanReplaceTheSave) {
    Launch();
    // The text "null" resolves to no record, which is logged; replacing with that result must
    // still leave settings that the next call can replace.
    LocalSetting::ReplaceConfig(LocalSetting::ResolveConfig("null"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("存档为空"));
    LocalSetting::ReplaceConfig(LocalSetting::ResolveConfig(kFullSave));
    EXPECT_EQ(ReadSave(), kFullSave);
}

}  // namespace
