#pragma once

#include "engine/ui/UiSystem.h"
#include "support/WorldTest.h"

/// A test on a screen where a pixel is a layout pixel.
class UiTest : public WorldTest {
protected:
    UiTest() { world.screenSize = engine::Canvas::kLayoutSize; }

    /// A screen canvas with these JSON members.
    engine::SceneObject& Show(const std::string& members) {
        return Spawn(R"({"Canvas": {}, )" + members + "}");
    }

    static engine::Vec2 CentreOf(const engine::SceneObject& object) {
        return engine::ScreenArea(object).Centre();
    }
};

MATCHER_P4(Covers, left, bottom, right, top, "") {
    const engine::Vec4 sides(arg.min, arg.max);
    return testing::ExplainMatchResult(IsNear(engine::Vec4(left, bottom, right, top), 0.01f), sides,
                                       result_listener);
}
