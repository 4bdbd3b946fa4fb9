#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"

/// What to draw, and how.
struct PreviewOptions {
    std::string content = "content";
    std::vector<std::string> subjects;  // templates or models; * and ? match several
    std::string scene;
    glm::ivec2 size{0};  // of one cell; 0 picks one
    int columns = 0;     // 0 picks
    std::vector<float> yaws{25};
    float pitch = 58;
    float span = 0;  // units across a cell; 0 fits each subject
    std::vector<double> times{0};
};

/// A sheet with a cell for each subject, yaw and time, in that order. Prints what each subject costs.
engine::Picture DrawPreview(PreviewOptions options);
