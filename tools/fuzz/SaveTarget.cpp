/*
 * Reads bytes as a save, checks that writing it is stable, and lets a running game work with it.
 * The application is launched once, in the constructor, and serves every run. An accepted record
 * goes to the managers through Adopt, is shown in the panels and is then changed by EarnAndSpend.
 * The managers are shared too, so whatever loading does not replace in them carries over to the
 * next run.
 */
#include "fuzz/SaveTarget.h"

#include "data/progression/DeadDayManager.h"
#include "data/progression/RankManager.h"
#include "data/progression/SkinShopManager.h"
#include "data/progression/UserManager.h"
#include "data/save/LocalSetting.h"
#include "data/save/SaveFormat.h"
#include "dungeon/state/DungenoManager.h"
#include "engine/content/ContentError.h"
#include "engine/ui/PanelManager.h"
#include "ui/panels/GiveFlowerPanel.h"
#include "ui/panels/MainUIPanel.h"
#include "ui/panels/RankListPanel.h"
#include "ui/panels/SkinShopPanel.h"

using namespace engine;

namespace {

constexpr double kFrameTime = 0.02;  // seconds

/// A launch is slow, so the managers of the running game take the record instead.
void Adopt(std::shared_ptr<LocalSaveDate> record) {
    // Comes first, because the managers are handed nothing and have to load from here.
    LocalSetting::Settings = std::move(record);
    UserManager::Instance().LoadLocalSetting();
    DungenoManager::Instance().LoadLocalSetting();
    SkinShopManager::Instance().LoadLocalSetting();
    RankManager::Instance().LoadLocalSetting();
    DeadDayManager::Instance().LoadLocalSetting();
}

void EarnAndSpend() {
    UserManager::Instance().AddGlod(1);
    UserManager::Instance().SubEnergy(1);
    SkinShopManager::Instance().BuySkinShop(1);
    DeadDayManager::Instance().GiveFlower(1);
    RankManager::Instance().CalcRanking();
    DungenoManager::Instance().StartDungeno({});
    // One start is followed by both endings, so that each of them is tried on the record.
    DungenoManager::Instance().LevelLose();
    DungenoManager::Instance().LevelWin();
    DungenoManager::Instance().DisposeDunegno();
}

}  // namespace

SaveTarget::SaveTarget(const Path& packageFile, const Path& dataFolder)
    : application_({.dataFolder = dataFolder, .packageFile = packageFile}, {}) {
    application_.GetWorld().Frame(kFrameTime);
}

std::vector<std::string> SaveTarget::Seeds() const {
    // A default record, and one typed out whose dictionary keys are out of order and whose user
    // name is not ASCII.
    return {SaveFormat::Write({}),
            R"({"DungenoInfo":{"level":3,"SubLevelIdx":1,"Level":3},"UserInfo":{"userId":1,)"
            R"("userName":"矿工","diamond":700,"gold":40,"energy":5,"flowerDic":{"203":1,"201":30},)"
            R"("todayShareNum":0,"IsAgreePrivacyPolicy":true,"RefreshDay":15},)"
            R"("SkinShopInfo":{"alreadyBuySkin":[3,2],"dressSkinId":2},)"
            R"("RankInfo":{"SelectAreaId":2,"RankValueDic":{"9":30,"2":20,"10":10}},)"
            R"("DeadDayInfo":{"SceneGoodLevelDic":{"2":3,"1":1}}})"};
}

bool SaveTarget::Run(std::string_view bytes) {
    std::shared_ptr<LocalSaveDate> record;
    try {
        record = SaveFormat::Read("input", bytes);
    } catch (const ContentError&) {
    }
    // Null covers both ways of refusing: the exception caught above, and a reader that returns
    // nothing.
    if (!record) return false;
    // The sub-level index is lost on reading, so it is the second writing that must last.
    const std::string written = SaveFormat::Write(*SaveFormat::Read("written", SaveFormat::Write(*record)));
    Expect(SaveFormat::Write(*SaveFormat::Read("written", written)) == written, "a save survives a reading");
    // From here on the game holds the record and may change it, so the comparison has to come
    // before.
    Adopt(std::move(record));
    ShowPanels();
    EarnAndSpend();
    return true;
}

void SaveTarget::ShowPanels() {
    World& world = application_.GetWorld();
    // The world counts failed callbacks and does not throw, and its count runs on from run to run,
    // so only the difference tells about this record.
    const int failures = world.FailureCount();
    PanelManager::Open<MainUIPanel>();
    PanelManager::Open<SkinShopPanel>();
    PanelManager::Open<RankListPanel>();
    PanelManager::Open<GiveFlowerPanel>();
    world.Frame(kFrameTime);
    // Closing comes before the check, so that its failures count as well and no panel stays open
    // for the next run when Expect throws.
    PanelManager::CloseAll();
    Expect(world.FailureCount() == failures, "no save makes a callback fail");
}
