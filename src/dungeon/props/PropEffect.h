#pragma once

#include "engine/scene/Template.h"

/// The tuning of one combat prop; docs/content/fight.md says which prop reads what.
struct PropData {
    void Describe(engine::Fields& fields);

    int propId = 0;
    engine::Ref<engine::Template> propPrefab;  // carries the prop's component
    int harmRange = 0;
    int harmValue = 0;
    int afterTime = 0;    // seconds
    int persistTime = 0;  // seconds
    int persistHarm = 0;
    int harmTimes = 0;
    int restoreLife = 0;
    int slowDown = 0;  // points of MonsterMove
    bool isAllScreen = false;
};

/// A combat prop's tuning as an asset, named by the prop's Item id.
class PropEffect : public engine::Asset {
public:
    static constexpr std::string_view kKind = "prop";

    explicit PropEffect(const engine::AssetInput& input);

    PropData propData;
};
