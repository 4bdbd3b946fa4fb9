#pragma once

#include <array>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;

/// The objects that one player's clips move: their rest poses, and which track drives each.
class Rig {
public:
    static constexpr int kLayers = 2;
    /// Where each layer is in its clip, from 0 to 1.
    using Times = std::array<float, kLayers>;

    /// Gives the layer to the clip, which must last until it is replaced or released. What changes
    /// hands, or is left without a track, goes over from its present pose in `fade` seconds.
    void Bind(SceneObject& root, const Clip& clip, int layer, float fade);
    /// Lets go of every clip and leaves the objects as they stand.
    void Release();
    /// Poses the objects. True while a fade has further to go.
    bool Pose(const Times& times, float elapsed);

    bool Empty() const { return joints_.empty(); }

private:
    /// One channel of one object.
    struct Joint {
        Vec4 Read() const;
        void Write(const Vec4& value) const;
        Vec4 Target(const Times& times) const;
        /// The highest layer with a track, or -1.
        int TopLayer() const { return tracks[1] ? 1 : (tracks[0] ? 0 : -1); }

        Handle<SceneObject> object;
        std::array<const Track*, kLayers> tracks{};
        Channel channel = Channel::Position;
        float fade = 0, faded = 0;  // seconds
        bool held = false;          // left alone for now
        Vec4 rest{0}, from{0};
    };

    Joint& JointFor(SceneObject& object, Channel channel);

    std::vector<Joint> joints_;
};

}  // namespace engine
