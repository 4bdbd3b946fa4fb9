#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Ease.h"

namespace engine {

/// A vector that changes as time goes from 0 to 1: a constant, keys or a wave (docs/content/clips.md).
class Curve {
public:
    /// `loops` joins the last key smoothly to the first. A wave swings about `neutral` unless it says.
    Curve(const Field& field, bool loops, float neutral);

    Vec3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value{0};
        std::optional<Ease> ease;  // of the way to this key; none is smooth
        Vec3 slope{0};
    };

    struct Wave {
        void Describe(Fields& fields);
        Vec3 At(float time) const;

        Vec3 wave{0}, hop{0}, ramp{0}, around{0};
        float cycles = 1;
        float phase = 0;  // in cycles
    };

    static Key ReadKey(const Field& field);
    void ReadKeys(const Field& field, bool loops);
    void FindSlopes(bool loops);

    std::vector<Key> keys_;
    Wave wave_;  // counts when there are no keys
};

}  // namespace engine
