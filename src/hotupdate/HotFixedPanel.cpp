/*
 * Leads the player through the update before the game starts. OnInit unpacks files if need be,
 * then the network and the version are checked, the player is asked, the patches are downloaded
 * and the start scene is loaded. The manager does the work and reports back through callbacks,
 * while a function called each frame copies its progress to the bar. Questions share one dialog,
 * and an error asks whether to try again, which leads back to the version check.
 */
#include "hotupdate/HotFixedPanel.h"

#include <charconv>

#include "app/framework/Deployment.h"
#include "assets/config/AssetBundleSettings.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "hotupdate/HotPatchManager.h"
#include "hotupdate/HotTextId.h"
#include "hotupdate/MainConfig.h"

using namespace engine;

ENGINE_COMPONENT(HotFixedPanel);

namespace {

using Id = HotTextId;

constexpr float kKilobytesInMegabyte = 1024;

// One step is shown per call of ShowClosingStep, whatever the real work is doing. A step with
// kNone moves the bar and leaves the last text standing.
constexpr struct {
    int text;
    float bar;
} kClosingSteps[] = {{Id::kNone, 0},
                     {Id::kLoadingData, 0.1f},
                     {Id::kNone, 0.2f},
                     {Id::kLoadingTables, 0.7f},
                     {Id::kLoadingConfig, 0.9f},
                     {Id::kInitialising, 1}};

HotPatchManager& Manager() {
    return HotPatchManager::Instance();
}

CommonConfirm& Dialog() {
    return *MainConfig::Instance->commonConfirm;
}

Reachability Network() {
    return World::Current().GetPlatform().reachability();
}

/// With as few digits as it needs, and never an exponent.
std::string PlainNumber(float value) {
    // Room enough for any float: the largest has 39 digits before the point, and the smallest ones
    // need about fifty characters.
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

/// As much of a server's text as the screen can show. Drawing megabytes of it would freeze the window.
std::string Excerpt(const std::string& text) {
    constexpr size_t kMostBytes = 500;
    if (text.size() <= kMostBytes) return text;
    // If the cut falls inside a letter, it moves back to that letter's first byte and drops it
    // whole. With letters of three bytes, byte 500 is the last of the one that starts at 498, so
    // 166 letters remain.
    size_t end = kMostBytes;
    while (end > 0 && (text[end] & 0xc0) == 0x80) --end;  // not in the middle of a letter
    return text.substr(0, end) + "…";
}

}  // namespace

void HotFixedPanel::Describe(Fields& fields) {
    fields("hotType", hotType);
    fields("languageType", languageType);
    fields.Require("Info", Info);
    fields.Require("HotContenText", HotContenText);
    fields.Require("HotFixedSlider", HotFixedSlider);
    fields.Require("HotFixedSliderText", HotFixedSliderText);
    fields.Require("HotFixedInfoText", HotFixedInfoText);
}

void HotFixedPanel::OnInit() {
    // Comes first because it can replace the hotType that goes to the manager below.
    TakeLaunchSettings();
    FillTexts();
    Dialog().SetCaptions(GetLanguage(Id::kConfirm), GetLanguage(Id::kCancel));
    Manager().hotType = hotType;
    Manager().Init(this);
    HotFixedSlider->SetFillAmount(0);
    HotFixedInfoText->SetText("");
    // Both errors are subscribed to before HotFix can start a check, so that an early failure
    // still reaches the player.
    Manager().ServerInfoError.Add(subscriptions_, [this] { ServerInfoError(); });
    Manager().ItemError.Add(subscriptions_, [this](const std::string& all) { ItemError(all); });
    if (Manager().ComputeUnPackFile()) {
        HotFixedSliderText->SetText(GetLanguage(Id::kInitialising));
        Manager().StartUnackFile([this] {
            // The time spent unpacking must not count in the download speed.
            m_SumTime = 0;
            HotFix();
        });
    } else {
        HotFix();
    }
    EachFrame([this] { ShowProgress(); });
}

void HotFixedPanel::TakeLaunchSettings() {
    BuildSettings settings{.languageType = languageType};
    Deployment::Current().Override(settings);
    languageType = settings.languageType;
    // Without a value from the deployment, the panel's own one stays.
    hotType = Deployment::Current().hotType.value_or(hotType);
}

void HotFixedPanel::ShowProgress() {
    if (Manager().StartUnPack) {
        m_SumTime += Time::Delta();
        HotFixedSlider->SetFillAmount(Manager().GetUnpackProgress());
    }
    if (Manager().StartDownload) {
        m_SumTime += Time::Delta();
        HotFixedSlider->SetFillAmount(Manager().GetProgress());
        const float megabytes = Manager().GetLoadSize() / kKilobytesInMegabyte;
        // An average over the summed time, not the speed of the moment: 3072 KB in 2 seconds show
        // as 1.50 M/S. The test avoids a division by zero while no time has passed.
        HotFixedSliderText->SetText(fmt::format("{:.2f} M/S", m_SumTime > 0 ? megabytes / m_SumTime : 0));
    }
}

// Shows a question whose confirm button runs the given method; the cancel button quits the program
// in every case. The kind of question is remembered here for ShownDialog.
void HotFixedPanel::Ask(HotDialog dialog, int titleId, std::string text, Operation confirm) {
    lastDialog_ = dialog;
    const auto bind = [self = Handle<HotFixedPanel>(this)](Operation operation) -> Action {
        return [self, operation] { std::invoke(operation, *self); };
    };
    Dialog().Show(GetLanguage(titleId), std::move(text), bind(confirm),
                  bind(&HotFixedPanel::OnClickCancleDownLoad));
}

HotDialog HotFixedPanel::ShownDialog() const {
    // After a confirmation the dialog may still be visible, but its button is greyed, so this
    // reports None until the next question.
    return Dialog().AwaitsAnswer() ? lastDialog_ : HotDialog::None;
}

void HotFixedPanel::HotFix() {
    // A patch server on this same machine can be reached without a network.
    if (Network() != Reachability::None || Url(Deployment::Current().PatchServer).IsLoopback()) {
        return CheckVersion();
    }
    // Nothing can be done without a network, so both buttons quit.
    Ask(HotDialog::NoNetwork, Id::kNoNetworkTitle, GetLanguage(Id::kNoNetwork),
        &HotFixedPanel::OnClickCancleDownLoad);
}

void HotFixedPanel::CheckVersion() {
    Manager().CheckVersion([this](bool somethingToDownload) {
        if (!somethingToDownload) return StartOnFinish();
        // The manager counts in kilobytes: 1536 of them appear as 1.5.
        const std::string megabytes = PlainNumber(Manager().LoadSumSize / kKilobytesInMegabyte);
        Ask(HotDialog::DownloadQuestion, Id::kDownloadTitle,
            FillPlaceholders(GetLanguage(Id::kDownloadQuestion), {Manager().CurVersion().value(), megabytes}),
            &HotFixedPanel::OnClickStartDownLoad);
    });
}

void HotFixedPanel::OnClickStartDownLoad() {
    constexpr bool kOnPhone = PlatformFlags::IsAndroid || PlatformFlags::IsiOS;
    // Only a phone on mobile data gets the second question; elsewhere the download starts right
    // away.
    if (!kOnPhone || Network() != Reachability::MobileData) return StartDownLoad();
    Ask(HotDialog::MobileDataQuestion, Id::kMobileDataTitle, GetLanguage(Id::kMobileDataQuestion),
        &HotFixedPanel::StartDownLoad);
}

void HotFixedPanel::StartDownLoad() {
    Dialog().Hide();
    HotFixedInfoText->SetText(GetLanguage(Id::kDownloading));
    // The value is there because each way to this method goes through a version check that found
    // something to download.
    HotContenText->SetText(Excerpt(Manager().CurrentPatches().value().Des));
    // The box for the notes disappears when the patch has none.
    Info->Object().SetActive(!HotContenText->text.empty());
    Manager().StartDownLoadAB([this] { StartOnFinish(); });
}

void HotFixedPanel::OnClickCancleDownLoad() {
    World::Current().Quit();
}

void HotFixedPanel::AnewDownload() {
    // Checks the version again instead of repeating the old download, and does not ask about the
    // size a second time.
    Manager().CheckVersion(
        [this](bool somethingToDownload) { somethingToDownload ? StartDownLoad() : StartOnFinish(); });
}

void HotFixedPanel::ServerInfoError() {
    Ask(HotDialog::ServerListError, Id::kServerListTitle, GetLanguage(Id::kServerListError),
        &HotFixedPanel::CheckVersion);
}

void HotFixedPanel::ItemError(const std::string& all) {
    Ask(HotDialog::DownloadError, Id::kDownloadErrorTitle,
        FillPlaceholders(GetLanguage(Id::kDownloadError), {Excerpt(all)}), &HotFixedPanel::AnewDownload);
}

void HotFixedPanel::StartOnFinish() {
    AssetBundleSettings::SetLoadAssetResFromStreamingAssetsPath(false);
    // The first step shows at once and the others follow one per frame, while the scene is being
    // loaded.
    ShowClosingStep();
    EachFrame([this] { ShowClosingStep(); });
    World::Current().LoadScene("Start");
}

void HotFixedPanel::ShowClosingStep() {
    // Once the six steps have been shown, the next call closes the panel; testing before the
    // lookup keeps the index inside the table.
    if (closingStep_ == std::size(kClosingSteps)) {
        OnClose();
        return Object().Destroy();
    }
    const auto& [text, bar] = kClosingSteps[closingStep_++];
    if (text != Id::kNone) HotFixedSliderText->SetText(GetLanguage(text));
    HotFixedSlider->SetFillAmount(bar);
}
