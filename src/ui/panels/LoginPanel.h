#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"

/// The first screen: the way into the game that the build's channel offers.
class LoginPanel : public engine::Panel {
public:
    /// Hides every other button of the channel list.
    void ShowChannelButton(engine::Handle<engine::Button> showButton);
    /// Shows the start button, or else the TapTap button.
    void ShowStartGameBtn(bool isShow);

private:
    void OnInit() override;
    void OnOpen() override;

    void BindButtons();
    void GetChannelButton();
    void InitChannel();
    void InitNone();
    void InitChannelButton();
    void OnTapTapClick();
    void FlipAgreement();
    void ShowAgreement();

    // The TapTap channel: LoginPanelTapTap.cpp.
    void InitTapTap();
    void TapTap_CheckLoginStatus();
    /// `callback` runs when the player has logged in.
    void TapTapLogin(engine::Action callback);
    void StartAntiAddiction();
    void AntiAddictionCallback(int code, const std::string& errorMsg);

    std::vector<engine::Handle<engine::Button>> ChannelButtonList;  // those shown when it was taken
    engine::Handle<engine::SceneObject> Tran_ButtonList;
    engine::Handle<engine::Button> Button_TapTap, Button_Start;
    engine::Handle<engine::SceneObject> Tran_Privacy;
    engine::Handle<engine::Button> Button_PrivacyAgree;
    engine::Handle<engine::Image> Image_Agree;
    engine::Handle<engine::Button> Button_Privacy;
};
