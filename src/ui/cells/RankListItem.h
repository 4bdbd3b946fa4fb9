#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One region's row in the ranking.
class RankListItem : public engine::Component {
public:
    /// `idx` counts from 0. An unknown region leaves the cell as it was.
    void Init(int _cfgId, int idx);

    /// Gives the first three places, counted from 1, their medal. Any other place hides `number`, keeps
    /// `background` as it is and answers false.
    static bool ShowMedal(int place, engine::Handle<engine::Image> background,
                          engine::Handle<engine::Image> number);

private:
    void Awake() override;

    int cfgID = 0;
    engine::Handle<engine::Image> Image_Bg;
    engine::Handle<engine::Text> Text_AreaName, Text_RankNum, Text_RankValue;
    engine::Handle<engine::Image> Image_Num;
};
