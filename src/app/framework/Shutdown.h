#pragma once

#include <functional>

/// Registers how a piece of process-wide state is let go when the application ends, so that a second
/// application in the same process (a test's restart) begins as a new process would.
void AtShutdown(std::function<void()> release);

/// Runs and forgets every registered release, the latest first. The world is gone by then.
void RunShutdown();
