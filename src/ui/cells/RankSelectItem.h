#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class RankSelectAreaPanel;

/// A region in the chooser; a click marks it.
class RankSelectItem : public engine::Component {
public:
    /// An unknown region leaves the cell as it was.
    void Init(int _cfgId, engine::Handle<RankSelectAreaPanel> _rankSelectAreaPanel);

private:
    void Awake() override;

    engine::Handle<engine::Button> ButtonSelf;
    int cfgID = 0;
    engine::Handle<RankSelectAreaPanel> rankSelectAreaPanel;
    engine::Handle<engine::SceneObject> Tran_SelectBg;
    engine::Handle<engine::Text> Text_AreaName;
};
