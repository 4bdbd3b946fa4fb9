#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One of the memorial's goods at its present grade, with the button that raises it.
class GiveFlowerItem : public engine::Component {
public:
    /// A good without a row for its grade leaves the look as it was.
    void Init(int _sceneGoodId);

private:
    void Awake() override;
    void FindChildren();

    int sceneGoodId = 0;
    engine::Handle<engine::Image> Image_Icon;
    engine::Handle<engine::Text> Text_Name, Text_Des;
    engine::Handle<engine::Button> Button_Give;
    engine::Handle<engine::Text> Text_GiveFlower;
    engine::Handle<engine::Image> Image_FlowerIcon;
};
