#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Shows how many flowers of one kind the player holds.
class FlowerItem : public engine::Component {
public:
    /// The flower's Item id.
    int flowerId = 0;

    void Init(int _flowerId);
    /// An unknown flower leaves the cell as it was.
    void RefreshNum();
    void OnFlowerNumChange() { RefreshNum(); }

private:
    void Awake() override;

    engine::Handle<engine::Image> Image_Icon;
    engine::Handle<engine::Text> Text_Num;
};
