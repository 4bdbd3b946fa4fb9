/*
 * Picks the mood whose pool matches the running level's LevelPool, then swaps the floor's mesh and
 * adds the mood's look as a child, once, at the start.
 */
#include "dungeon/view/Cavern.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "dungeon/state/Dunegno.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

using namespace engine;

ENGINE_COMPONENT(Cavern);

void Cavern::Mood::Describe(Fields& fields) {
    fields.Require("pool", pool);
    fields.Require("floor", floor);
    fields.Require("look", look);
}

void Cavern::Describe(Fields& fields) {
    fields("moods", moods);
}

void Cavern::Start() {
    // Without a running level the floor stays as the scene has it. The check for moods also keeps
    // front() below valid.
    if (!Dunegno::OfScene || moods.empty()) return;
    const int pool = ConfigManager::Tab().LevelConfig[Dunegno::OfScene->DungenoId].LevelPool;
    const auto own = std::ranges::find(moods, pool, &Mood::pool);
    const Mood& mood = own != moods.end() ? *own : moods.front();
    Object().Require<MeshRenderer>().mesh = mood.floor;
    Instantiate(mood.look, &Object());
}
