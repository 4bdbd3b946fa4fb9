/*
 * Declares a counter whose resType picks the amount it shows. Start paints it once, and later
 * events repaint it through the same Refresh, so both paths show the same thing.
 */
#pragma once

#include "app/framework/ItemKinds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A counter that follows the wallet's gold or diamonds.
class ResNumBar : public engine::Component {
public:
    engine::Handle<engine::Image> Img_ResIcon;
    engine::Handle<engine::Text> Txt_ResNum;
    ResType resType = ResType::Glod;

    void Refresh();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

    void ResNumChange() { Refresh(); }
    void Show(const char* icon, int amount);
};
