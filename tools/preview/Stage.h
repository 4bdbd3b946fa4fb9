#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

/// A world without the game, in which content can be looked at: only the engine's components are built.
class Stage {
public:
    /// The corners of all that is drawn, and how many triangles they make.
    struct Survey {
        std::vector<engine::Vec3> points;
        size_t triangles = 0;
        size_t meshes = 0;
    };

    Stage(engine::ContentFolder& content, engine::Vec2 screenSize);

    void ShowScene(const std::string& name);
    /// The template of that name or else the model, turned by `yaw` from facing the camera.
    engine::SceneObject& ShowSubject(const std::string& name, float yaw);
    /// Under a screen canvas, with its captions and state switchers at work.
    engine::SceneObject& ShowLayout(const std::string& name);
    /// Loads the tables, which captions need.
    void SetLanguage(bool chinese);
    /// Does a panel's part. "Path=on" and "Path=off" switch an object; any other value goes to its list
    /// ("Cell*count"), its text, or its image (a sprite or a fill amount). Passes over a path that is absent.
    void Edit(engine::SceneObject& layout, const std::string& edit);
    /// On the subject's first player, or else on its root. Returns the paths that the body lacks.
    std::set<std::string> PlayClip(engine::SceneObject& subject, const std::string& name);
    /// Adds the ground, the dungeon's light and a camera.
    void Dress(const engine::Vec3& focus, const engine::Quat& cameraRotation, float distance,
               float fieldOfView, float floorHeight);

    /// Runs frames until that many seconds have passed since the start.
    void AdvanceTo(double seconds);
    Survey Measure(const engine::Quat& cameraRotation) const;

private:
    void AddDungeonAtmosphere();

    engine::ContentFolder& content_;
    engine::World world_;
};
