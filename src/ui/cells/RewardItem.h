#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One kind of gain on the win panel.
class RewardItem : public engine::Component {
public:
    void Init(const std::string& sprite, int num);

private:
    engine::Handle<engine::Image> Image_Icon;
    engine::Handle<engine::Text> Text_Num;
};
