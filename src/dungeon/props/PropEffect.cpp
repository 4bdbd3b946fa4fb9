/*
 * Turns the JSON sources under "props" into tuning assets. Describe pairs each JSON name with its
 * member, and the constructor reads the input into propData, so an asset holds its values as soon
 * as it exists.
 */
#include "dungeon/props/PropEffect.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Fields.h"

using namespace engine;

ENGINE_ASSET(PropEffect);
ENGINE_SOURCE("props", ".json", PropEffect, CompileJson);

void PropData::Describe(Fields& fields) {
    fields("propId", propId);
    fields("propPrefab", propPrefab);
    fields("harmRange", harmRange);
    fields("harmValue", harmValue);
    fields("afterTime", afterTime);
    fields("persistTime", persistTime);
    fields("persistHarm", persistHarm);
    fields("harmTimes", harmTimes);
    fields("restoreLife", restoreLife);
    fields("slowDown", slowDown);
    fields("isAllScreen", isAllScreen);
}

PropEffect::PropEffect(const AssetInput& input) : Asset(input) {
    ReadJson(input, propData);
}
