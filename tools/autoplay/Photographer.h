#pragma once

#include <map>
#include <string>

#include "engine/core/Files.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

/// Watches the game and saves a picture of each screen and each sight of a run. It changes nothing.
class Photographer : public engine::Tracked {
public:
    /// Makes the folder. Throws one line when it cannot, or when there is nothing to draw with.
    explicit Photographer(engine::Path folder);

    /// Call it after every frame.
    void Watch();

private:
    engine::Path folder_;
    engine::GlWindow window_;
    engine::Renderer renderer_;
    std::map<std::string, double> dueTimes_;  // of the sights that are there now, in real time
    std::map<std::string, float> merits_;     // of the pictures saved so far
};
