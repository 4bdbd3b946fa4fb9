#pragma once

#include <exception>

#include "engine/scene/Handle.h"

namespace engine {

/// Logs a callback's exception under its owner's name and counts it in World::FailureCount.
void ReportFailure(Owner owner, const std::exception& error);

/// Runs game code on the engine's behalf: an exception is reported and the frame goes on.
template <class Callback>
void Guard(Owner owner, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFailure(owner, error);
    }
}

}  // namespace engine
