#pragma once

#include "ui/panels/RunEndPanel.h"

class RewardItem;

/// Shows what a won run brought, all of which is in the wallet already.
class FightWinPanel : public RunEndPanel {
private:
    void OnInit() override;

    RewardItem& CreateRewardItem();

    engine::Handle<engine::SceneObject> Tran__RewardItem;
};
