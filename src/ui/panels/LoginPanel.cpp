/*
 * Offers the one login button that fits the channel and keeps the player's answer on the privacy
 * policy. On TapTap a click logs in only after the player has agreed, and the login's callback
 * goes on to StartAntiAddiction; on other channels the privacy part is hidden and the start button
 * changes straight to the main procedure. The answer lives in the user's info, which the tick, the
 * click and the toggle all read.
 */
#include "ui/panels/LoginPanel.h"

#include "app/GameManager.h"
#include "app/framework/Deployment.h"
#include "app/framework/GlobalSetting.h"
#include "app/framework/TableIds.h"
#include "app/procedures/Procedures.h"
#include "data/progression/UserManager.h"
#include "services/Browser.h"
#include "ui/common/PromptManager.h"
#include "ui/common/UIExtension.h"

using namespace engine;

namespace {

bool IsTapTap() {
    return GlobalSetting::Instance().ChannelType == ChannelType::TapTap;
}

bool HasAgreed() {
    return UserManager::Instance().UserInfo->IsAgreePrivacyPolicy;
}

}  // namespace

void LoginPanel::OnInit() {
    Bind(Tran_ButtonList, "Tran_ButtonList");
    Bind(Button_TapTap, "Tran_ButtonList/Button_TapTap");
    Bind(Button_Start, "Tran_ButtonList/Button_Start");
    Bind(Tran_Privacy, "Tran_Privacy");
    Bind(Button_PrivacyAgree, "Tran_Privacy/Button_PrivacyAgree");
    Bind(Image_Agree, "Tran_Privacy/Button_PrivacyAgree/Image_Agree");
    Bind(Button_Privacy, "Tran_Privacy/Policy/Button_Privacy");
    BindButtons();
    // The list has to be filled before InitChannel, which picks the visible button by walking
    // through it.
    GetChannelButton();
    InitChannel();
}

void LoginPanel::OnOpen() {
    InitChannelButton();
    ShowAgreement();
}

void LoginPanel::BindButtons() {
    UIExtension::AddListener(Button_TapTap, this, [this] { OnTapTapClick(); });
    UIExtension::AddListener(Button_Start, this,
                             [] { GameManager::Procedure->ChangeProcedure<ProcedureMain>(); });
    Button_PrivacyAgree->onClick.Add(this, [this] { FlipAgreement(); });
    Button_Privacy->onClick.Add(this, [] { OpenWebPage(Deployment::Current().PrivacyURl); });
}

void LoginPanel::GetChannelButton() {
    const std::vector<Button*> shown = Tran_ButtonList->GetAllInChildren<Button>();
    ChannelButtonList.assign(shown.begin(), shown.end());
}

void LoginPanel::InitChannel() {
    if (IsTapTap()) {
        InitTapTap();
    } else {
        InitNone();
    }
    InitChannelButton();
}

void LoginPanel::InitNone() {
    Tran_Privacy->SetActive(false);
}

void LoginPanel::InitChannelButton() {
    ShowChannelButton(IsTapTap() ? Button_TapTap : Button_Start);
    GetChannelButton();
}

// Turns on the given button and turns off the others, but only among those in ChannelButtonList; a
// button that is not in the list keeps its state.
void LoginPanel::ShowChannelButton(Handle<Button> showButton) {
    for (const Handle<Button>& button : ChannelButtonList) button->Object().SetActive(button == showButton);
}

// Swaps the two buttons directly, without going through ChannelButtonList, so it works whichever
// buttons that list holds.
void LoginPanel::ShowStartGameBtn(bool isShow) {
    Button_TapTap->Object().SetActive(!isShow);
    Button_Start->Object().SetActive(isShow);
}

void LoginPanel::OnTapTapClick() {
    if (HasAgreed()) {
        TapTapLogin([this] { StartAntiAddiction(); });
    } else {
        // Without the agreement no login is begun; the player only sees a short prompt and can
        // click again after ticking the box.
        PromptManager::ShowPrompt(LanguageID::PRIVACY_YOU_MUST_AGREE_PRIVACY, PromptManager::kBriefTime);
    }
}

void LoginPanel::FlipAgreement() {
    UserManager& user = UserManager::Instance();
    user.UserInfo->IsAgreePrivacyPolicy = !HasAgreed();
    ShowAgreement();
    // Saved after the flip, so that the new answer is the one stored.
    user.SaveLocalSetting();
}

void LoginPanel::ShowAgreement() {
    // The tick is drawn from the stored answer, so it is right both on opening and after a flip.
    Image_Agree->Object().SetActive(HasAgreed());
}
