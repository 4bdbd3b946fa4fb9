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
    void InitTapTap();
    void InitChannelButton();
    void OnTapTapClick();
    void FlipAgreement();
    void ShowAgreement();

    std::vector<engine::Handle<engine::Button>> ChannelButtonList;  // those shown when it was taken
    engine::Handle<engine::SceneObject> Tran_ButtonList;
    engine::Handle<engine::Button> Button_TapTap, Button_Start;
    engine::Handle<engine::SceneObject> Tran_Privacy;
    engine::Handle<engine::Button> Button_PrivacyAgree;
    engine::Handle<engine::Image> Image_Agree;
    engine::Handle<engine::Button> Button_Privacy;
};
