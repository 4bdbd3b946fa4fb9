#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// A held prop on the HUD; a click uses it.
class BattleItem : public engine::Component {
public:
    void Init(int _guid);
    int Guid() const { return guid; }

private:
    void Awake() override;

    engine::Handle<engine::Button> Button_Selef;
    int guid = 0;
    engine::Handle<engine::Image> Image_Icon;
};
