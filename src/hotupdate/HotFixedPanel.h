#pragma once

#include <array>
#include <map>

#include "app/framework/BuildSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

struct HotFixedPanelData {};

/// What the hot update has to ask or to tell the player.
enum class HotDialog {
    None,
    DownloadQuestion,
    MobileDataQuestion,
    NoNetwork,
    ServerListError,
    DownloadError
};

inline bool IsError(HotDialog dialog) {
    return dialog >= HotDialog::NoNetwork;
}

/// The boot scene's screen: leads the player through the hot update and then loads the start scene.
class HotFixedPanel : public engine::Panel {
public:
    static constexpr const char* NAME = "HotFixedPanel";

    // The scene's values, unless the launch names others.
    HotType hotType = HotType::Relase;
    LanguageType languageType = LanguageType::Chinese;

    engine::Handle<engine::Image> Info;                                 // holds the patch's description
    engine::Handle<engine::Text> HotContenText;                         // that description
    engine::Handle<engine::Image> HotFixedSlider;                       // the bar
    engine::Handle<engine::Text> HotFixedSliderText, HotFixedInfoText;  // under it and above it

    /// Starts the flow.
    void OnInit() override;
    void OnClose() override { subscriptions_.Reset(); }

    /// The dialog that is waiting for the player's answer.
    HotDialog ShownDialog() const;
    /// The screen has texts of its own, as the Language table may be what it is about to patch.
    const std::string& GetLanguage(int id) const;

    /// Checks the version when there is a network.
    void HotFix();
    void CheckVersion();
    /// Asks once more on mobile data.
    void OnClickStartDownLoad();
    void StartDownLoad();
    /// Quits.
    void OnClickCancleDownLoad();
    /// Checks and downloads again, without asking.
    void AnewDownload();
    /// Hands over to the game.
    void StartOnFinish();
    void ServerInfoError();
    void ItemError(const std::string& all);

    void Describe(engine::Fields& fields) override;

private:
    using Operation = void (HotFixedPanel::*)();

    void TakeLaunchSettings();
    void FillTexts();
    void ShowProgress();
    void ShowClosingStep();
    /// Cancelling any dialog quits.
    void Ask(HotDialog dialog, int titleId, std::string text, Operation confirm);

    float m_SumTime = 0;                                        // seconds spent copying or downloading
    std::map<int, std::array<std::string, 2>> localizationDic;  // by LanguageType
    HotDialog lastDialog_ = HotDialog::None;
    size_t closingStep_ = 0;
    engine::Lifetime subscriptions_;
};
