#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Maths.h"

namespace engine {

class Field;
class Fields;

/// The side of an object that a track drives.
enum class Channel { Position, Rotation, Scale, Opacity, Active };

/// One channel of one object over the length of a clip.
struct Track {
    /// An offset, a quaternion's x, y, z and w, factors or a flag, at a time from 0 to 1.
    Vec4 At(float time) const {
        const int steps = static_cast<int>(samples.size()) - 1;
        const float place = time * steps;
        const int index = glm::min(static_cast<int>(place), steps - 1);
        return glm::mix(samples[index], samples[index + 1], place - index);
    }

    std::string path;  // from the player's object
    Channel channel;
    std::vector<Vec4> samples;  // evenly spaced, both ends included
};

/// A motion of a tree of objects, relative to their rest pose (docs/content/clips.md).
class Clip : public Asset {
public:
    static constexpr std::string_view kKind = "clip";

    explicit Clip(const AssetInput& input);

    void Describe(Fields& fields);

    float length = 1;  // seconds
    bool loop = false;
    float fade = 0.12f;  // seconds to take over from the pose before
    std::vector<Track> tracks;

private:
    void ReadObject(std::string_view path, const Field& field);
};

}  // namespace engine
