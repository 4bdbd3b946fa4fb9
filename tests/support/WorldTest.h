#pragma once

#include <gmock/gmock.h>

#include "engine/content/ContentFolder.h"
#include "engine/scene/Template.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

/// A test on the bare engine, with content that the test itself puts in.
class WorldTest : public testing::Test, public FrameDriver {
protected:
    WorldTest() { world.SetAssets(content); }

    /// Instantiates a template given as JSON.
    engine::SceneObject& Spawn(const std::string& json, engine::SceneObject* parent = nullptr) {
        content.Put("templates/Spawned.json", json);
        return engine::Instantiate(content.Require<engine::Template>("Spawned"), parent);
    }

    LogCapture log;
    engine::ContentFolder content;
    engine::World world;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << (i ? ", " : "which is ") << arg[i];
    return glm::distance(arg, expected) <= tolerance;
}
