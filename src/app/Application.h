#pragma once

#include <memory>

#include "app/framework/Deployment.h"
#include "engine/scene/World.h"

namespace engine {
class FolderLock;
}

/// One life of the game, from launch to quit, for whoever runs its frames: the window, the test
/// player or a test.
class Application {
public:
    /// Claims the data folder and asks for the first scene. Throws one clear line when it cannot.
    Application(engine::Platform platform, Deployment deployment);
    /// Quits in order: the save is written and every singleton is let go.
    ~Application();

    engine::World& GetWorld() { return *world_; }

private:
    /// Ends process-wide state last, even when the constructor throws.
    struct Finish {
        ~Finish();
    };

    std::unique_ptr<engine::FolderLock> lock_;
    Finish finish_;
    std::unique_ptr<engine::World> world_;
    engine::Lifetime lifetime_;
};
