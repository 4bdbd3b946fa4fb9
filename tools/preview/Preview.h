#pragma once

#include <string>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/graphics/Bitmap.h"

/// What to draw, and how.
struct PreviewOptions {
    std::string content = "content";
    std::vector<std::string> subjects;  // templates or models; * and ? match several
    std::string scene;
    std::vector<std::string> layouts;  // a cell for each, over the scene if there is one
    std::vector<std::string> edits;    // to each layout, as Stage::Edit takes them
    bool chinese = false;
    glm::ivec2 size{0};  // of one cell; 0 picks one
    int columns = 0;     // 0 picks
    std::vector<float> yaws{25};
    float pitch = 53;
    float span = 0;             // units across a cell; 0 fits each subject
    std::string clip;           // for each subject to play
    std::vector<double> times;  // none picks the start, or frames through the clip
};

/// A sheet with a cell for each subject, yaw and time, in that order. Prints what each subject costs.
engine::Bitmap DrawPreview(PreviewOptions options);
