#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MainUIPanel;

/// A prop on sale in the main menu; a click picks it for the next run or puts it back.
class StartPropItem : public engine::Component {
public:
    /// Keeps its look when the tables lack the start prop or its item.
    void Init(int startItemId, engine::Handle<MainUIPanel> menu);
    int StartItemId() const { return StartItemConfigID; }

private:
    void Awake() override;
    void OnClick();

    engine::Handle<engine::Button> Button_Self;
    engine::Handle<MainUIPanel> mainUIPanel;
    int StartItemConfigID = 1;
    engine::Handle<engine::SceneObject> Tran_AlreadySelect;
    engine::Handle<engine::Image> Image_Icon;
    engine::Handle<engine::SceneObject> Tran_Consume;
    engine::Handle<engine::Image> Image_ConsumeIcon;
    engine::Handle<engine::Text> Text_ConsumeGlod;
};
