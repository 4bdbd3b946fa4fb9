#pragma once

#include <string>

/// The running level's task as the banner and the task popup word it, in every language.
struct TaskBrief {
    /// Throws when the tables lack the level or its flower.
    static TaskBrief OfRunningLevel();

    std::string layer;
    std::string task;
    std::string flowerIcon, flowerDescription;
};
