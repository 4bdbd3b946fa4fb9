/*
 * Plays clips on two layers, each counting how many cycles its clip has run. Play and PlayState
 * lead to Restart, which binds the clip to the rig, resets the layer, shows the opening pose and
 * enrols the player with its driver. From then on Advance moves both layers, poses the rig once
 * and only then reports the ends, so an end action finds the final pose in place.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_COMPONENT(ClipPlayer);

bool ClipPlayer::Layer::Advance(float seconds) {
    if (!IsRunning()) return false;
    // The next whole cycle: from 1.9 it is 2, so a step of 0.25 to 2.15 reports an end. A step
    // across several cycles still reports one.
    const double end = std::floor(cycles) + 1;
    cycles += double{seconds} * rate;
    if (cycles < end - Time::kRounding) return false;
    // An end reached within the rounding margin is lifted to the whole number, or the next step
    // would report it again. A clip that does not loop stops at exactly 1.
    cycles = clip->loop ? std::max(cycles, end) : 1;
    return true;
}

float ClipPlayer::Layer::Place() const {
    // A loop wraps to the start of its cycle, while a finished clip stays at 1, its last pose.
    return Clamp01(static_cast<float>(clip && clip->loop ? cycles - std::floor(cycles) : cycles));
}

void ClipPlayer::Describe(Fields& fields) {
    fields("clip", defaultClip);
    if (const auto named = fields.Take("states")) {
        for (const auto& [name, field] : named->Members()) Read(field, states[std::string(name)]);
    }
    fields("autoplay", autoplay);
    fields("randomPhase", randomPhase);
    clock = fields.ValueOr("realTime", false) ? Clock::Real : Clock::Game;
}

void ClipPlayer::OnEnable() {
    if (autoplay && defaultClip) Restart(defaultClip, {.fade = 0}, randomPhase ? LookRandom().Value() : 0);
    // Enrolled even without autoplay, so that a clip that was waiting while the player was not
    // live goes on.
    World::Get<Driver>().Add(*this);
}

void ClipPlayer::Play(const Ref<Clip>& clip, const PlayOptions& options) {
    if (!clip) return;
    // at() throws for a layer out of range, which the unchecked indexing further on relies on.
    Layer& layer = layers_.at(options.layer);
    if (layer.clip != clip || !layer.IsRunning()) return Restart(clip, options);
    layer.rate = options.speed / clip->length;
}

void ClipPlayer::Play(const Ref<Clip>& clip, Owner owner, Action onEnd, const PlayOptions& options) {
    if (!clip) return;
    Play(clip, options);
    // Its opening pose may switch on an object that plays another clip.
    if (layers_[options.layer].clip != clip) return;
    layers_[options.layer].owner = owner;
    layers_[options.layer].onEnd = std::move(onEnd);
}

void ClipPlayer::PlayState(const std::string& name) {
    const auto state = states.find(name);
    if (state == states.end()) throw std::runtime_error(Where() + " has no state \"" + name + "\"");
    Restart(state->second, {});
}

void ClipPlayer::Restart(const Ref<Clip>& clip, const PlayOptions& options, float phase) {
    Layer& layer = layers_[options.layer];
    // A first clip and a replay show their opening pose: a popup grows from nothing each time.
    const bool cuts = rig_.Empty() || (layer.clip == clip && !clip->loop);
    rig_.Bind(Object(), *clip, options.layer, options.fade.value_or(cuts ? 0 : clip->fade));
    // Also clears the owner and the end action, so a replaced clip does not report. It has to
    // follow the comparison with the old clip and precede Pose, which reads the layer.
    layer = {clip, phase, options.speed / clip->length};
    Pose(0);
    World::Get<Driver>().Add(*this);
}

void ClipPlayer::StopAll() {
    rig_.Release();
    layers_ = {};
    fading_ = false;
}

bool ClipPlayer::IsPlaying(const Ref<Clip>& clip) const {
    return std::ranges::any_of(layers_,
                               [&](const Layer& layer) { return layer.clip == clip && layer.IsRunning(); });
}

bool ClipPlayer::IsInState(const std::string& name) const {
    const auto state = states.find(name);
    // Compares clips, so two states that share one both match.
    return state != states.end() && state->second == layers_[0].clip;
}

void ClipPlayer::Pose(float elapsed) {
    fading_ = rig_.Pose({layers_[0].Place(), layers_[1].Place()}, elapsed);
}

void ClipPlayer::Advance() {
    const float elapsed = Time::Delta(clock);
    if (elapsed == 0) return;
    const std::array ended{layers_[0].Advance(elapsed), layers_[1].Advance(elapsed)};
    Pose(elapsed);
    for (int i = 0; i < Rig::kLayers; ++i) {
        Layer& layer = layers_[i];
        // The other layer's action may have put a fresh clip here.
        if (!ended[i] || layer.cycles < 1 || !layer.onEnd) continue;
        // Taken out before the call, because the action may play a clip on this layer and set a
        // new action, which must survive.
        const Action onEnd = std::exchange(layer.onEnd, nullptr);
        if (layer.owner) Guard(layer.owner, onEnd);
    }
}

}  // namespace engine
