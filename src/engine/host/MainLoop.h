#pragma once

namespace engine {

class GlWindow;
class World;

/// Runs and draws the world's frames on the real clock until the player or the world quits.
/// Returns the exit code.
int RunInWindow(World& world, GlWindow& window);

}  // namespace engine
