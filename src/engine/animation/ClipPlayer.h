#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// How a clip is to be played.
struct PlayOptions {
    int layer = 0;  // 1 overrides the tracks that it has, and leaves the others to 0
    float speed = 1;
    std::optional<float> fade;  // seconds; the clip's own unless set
};

/// Plays clips on its object's tree. A finished clip holds its last pose, and a player that is not
/// live waits where it is.
class ClipPlayer : public Component {
public:
    /// Replaces the layer's clip. The one that is playing there runs on, at the new speed; one that
    /// has ended restarts. Does nothing when the clip is none.
    void Play(const Ref<Clip>& clip, const PlayOptions& options = {});
    /// Also calls `onEnd` once, when the clip or its running cycle ends, in place of any earlier such
    /// action. A clip that is replaced or stopped never reports its end.
    void Play(const Ref<Clip>& clip, Owner owner, Action onEnd, const PlayOptions& options = {});
    void PlayDefault() { Play(defaultClip); }
    /// Plays a named state on layer 0 from time 0. Throws for an unknown name.
    void PlayState(const std::string& name);
    /// Drops the clips of both layers. The pose stays, and the next clip fades in from it.
    void StopAll();

    /// On either layer, and not yet at its end.
    bool IsPlaying(const Ref<Clip>& clip) const;
    /// Layer 0 has that state's clip, playing or finished.
    bool IsInState(const std::string& name) const;
    /// How many times over the layer's clip has played: 1 at its end, and more if it loops.
    float NormalizedTime(int layer = 0) const { return static_cast<float>(layers_.at(layer).cycles); }

    void Describe(Fields& fields) override;

    Ref<Clip> defaultClip;
    std::map<std::string, Ref<Clip>> states;
    bool autoplay = false;     // starts the default clip whenever the player becomes live
    bool randomPhase = false;  // and at a random point, so that a crowd is out of step
    Clock clock = Clock::Game;

private:
    using Driver = Roster<ClipPlayer, Phase::Animation>;
    friend Driver;

    struct Layer {
        bool IsRunning() const { return clip && (clip->loop || cycles < 1); }
        /// True when that reaches the end of the clip or of a cycle.
        bool Advance(float seconds);
        float Place() const;

        Ref<Clip> clip;
        double cycles = 0;
        float rate = 0;  // cycles a second
        Owner owner;
        Action onEnd;
    };

    void OnEnable() override;

    void Restart(const Ref<Clip>& clip, const PlayOptions& options, float phase = 0);
    void Pose(float elapsed);
    bool IsBusy() const { return IsLive() && (fading_ || layers_[0].IsRunning() || layers_[1].IsRunning()); }
    void Advance();

    Rig rig_;
    bool fading_ = false;
    std::array<Layer, Rig::kLayers> layers_;
};

}  // namespace engine
