#pragma once

#include "dungeon/props/PropEffect.h"

/// Frosts the screen over, and hurts and slows every monster on the map, in steps of real time.
class Blizzard : public engine::Component {
public:
    void InitValue(const PropData& propData);

    void Describe(engine::Fields& fields) override;

    // Overlays that go under the camera.
    engine::Ref<engine::Template> frozenCycle, frozenFade;

private:
    void Start() override;

    void CountDown();
    void Step();
    void ShowOverlay(const engine::Ref<engine::Template>& overlay);

    engine::Handle<engine::SceneObject> _tempFrozen;  // the overlay that shows
    PropData _propData;
    int _persistTime = 0;  // steps left
    int _persistHarm = 0;
    float _time = 1;  // seconds between steps
};
