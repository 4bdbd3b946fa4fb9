/*
 * Fills one ranking row from the region table and the rank value kept by RankManager. Init looks
 * the region up before it writes anything, so an unknown id changes neither the widgets nor cfgID.
 * ShowMedal is static and takes its images as arguments, so it can dress widgets that belong to no
 * RankListItem.
 */
#include "ui/cells/RankListItem.h"

#include "app/framework/SysDefine.h"
#include "data/config/ConfigManager.h"
#include "data/progression/RankManager.h"
#include "engine/scene/ComponentType.h"
#include "ui/common/UIExtension.h"

using namespace engine;

ENGINE_COMPONENT(RankListItem);

namespace {

struct Medal {
    const char* background;
    const char* number;
};

constexpr Medal kMedals[] = {
    {SysDefine::PATH_RANK_BG_FIRST, SysDefine::PATH_RANK_NUM_FIRST},
    {SysDefine::PATH_RANK_BG_SECOND, SysDefine::PATH_RANK_NUM_SECOND},
    {SysDefine::PATH_RANK_BG_THREE, SysDefine::PATH_RANK_NUM_THREE},
};

}  // namespace

void RankListItem::Awake() {
    Image_Bg = Object().Child<Image>("Bg/Image_Bg");
    Text_AreaName = Object().Child<Text>("Bg/Text_AreaName");
    Text_RankNum = Object().Child<Text>("Bg/Text_RankNum");
    Text_RankValue = Object().Child<Text>("Bg/Text_RankValue");
    Image_Num = Object().Child<Image>("Bg/Image_Num");
}

void RankListItem::Init(int _cfgId, int idx) {
    const cfg::RankList* region = ConfigManager::Tab().RankListConfig.GetOrDefault(_cfgId);
    if (!region) return;
    cfgID = _cfgId;
    const int place = idx + 1;
    UIExtension::SetLanguageText(Text_AreaName, region->RegionName, region->RegionNameEn);
    UIExtension::SetText(Text_RankNum, place);
    UIExtension::SetText(Text_RankValue, RankManager::Instance().GetRankValue(cfgID));
    // ShowMedal runs first and sets both sprites; its answer then switches the background object.
    // A cell reused for a lower place thus loses its old medal.
    Image_Bg->Object().SetActive(ShowMedal(place, Image_Bg, Image_Num));
}

bool RankListItem::ShowMedal(int place, Handle<Image> background, Handle<Image> number) {
    // The array's length sets the limit: place 3 reads kMedals[2], while places 0 and 4 fail the
    // test before any indexing.
    const bool earned = place >= 1 && place <= std::ssize(kMedals);
    number->Object().SetActive(earned);
    if (!earned) return false;
    UIExtension::SetSprite(background, kMedals[place - 1].background);
    UIExtension::SetSprite(number, kMedals[place - 1].number);
    return true;
}
