/*
 * Poses objects from up to two layers of clips, with one joint per object and channel. `Bind`
 * hands a layer's tracks to the joints and starts fades; `Pose`, called as time passes, works out
 * each joint's target, blends it with the pose the fade began from and writes it. `Release` stops
 * the writing but keeps the joints, and with them their rest poses.
 */
#include "engine/animation/Rig.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// The quaternion's constructor takes w first, while the vector keeps it last.
Quat ToQuat(const Vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

Vec4 ToVec4(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

/// None for an object that has nothing to fade.
float* OpacityOf(const SceneObject& object) {
    if (auto* group = object.Get<Group>()) return &group->opacity;
    auto* renderer = object.Get<MeshRenderer>();
    return renderer ? &renderer->material.tint.a : nullptr;
}

Vec4 Crossfade(Channel channel, const Vec4& from, const Vec4& to, float t) {
    if (channel == Channel::Active) return to;
    // A quaternion and its negative are the same rotation. Flipping one when their dot product is
    // below 0 makes the blend take the shorter way.
    const bool longWayRound = channel == Channel::Rotation && glm::dot(from, to) < 0;
    // Starts fast and settles: halfway through the fade, the blend is at 0.75. Mixed quaternions
    // lose their unit length, which `Write` restores.
    return glm::mix(longWayRound ? -from : from, to, t * (2 - t));
}

}  // namespace

Vec4 Rig::Joint::Read() const {
    switch (channel) {
        case Channel::Position: return {object->LocalPosition(), 0};
        case Channel::Rotation: return ToVec4(object->LocalRotation());
        case Channel::Scale: return {object->LocalScale(), 0};
        case Channel::Opacity: return Vec4(OpacityOf(*object) ? *OpacityOf(*object) : 1);
        case Channel::Active: break;
    }
    return Vec4(object->IsActiveSelf());
}

void Rig::Joint::Write(const Vec4& value) const {
    switch (channel) {
        case Channel::Position: return object->SetLocalPosition(value);
        case Channel::Rotation: return object->SetLocalRotation(ToQuat(glm::normalize(value)));
        case Channel::Scale: return object->SetLocalScale(value);
        case Channel::Opacity:
            if (float* opacity = OpacityOf(*object)) *opacity = Clamp01(value.x);
            return;
        case Channel::Active: return object->SetActive(value.x > 0.5f);
    }
}

// Tracks hold changes relative to the rest pose, so bodies of different proportions can share
// them: a rest scale of 2 and a value of 0.5 give 1. `Active` is taken as it is. Without a track
// the target is the rest pose itself.
Vec4 Rig::Joint::Target(const Times& times) const {
    const int layer = TopLayer();
    if (layer < 0) return rest;
    const Vec4 value = tracks[layer]->At(times[layer]);
    switch (channel) {
        case Channel::Position: return rest + value;
        case Channel::Rotation: return ToVec4(ToQuat(rest) * ToQuat(value));
        case Channel::Scale:
        case Channel::Opacity: return rest * value;
        case Channel::Active: break;
    }
    return value;
}

Rig::Joint& Rig::JointFor(SceneObject& object, Channel channel) {
    for (Joint& joint : joints_) {
        if (joint.object.Get() == &object && joint.channel == channel) return joint;
    }
    Joint& joint = joints_.emplace_back(Joint{.object = object, .channel = channel});
    // The rest pose is read once, when a clip first touches the channel, so it must be read before
    // anything is written to it.
    joint.rest = joint.Read();
    return joint;
}

// Joints that this layer was showing, or that no layer drives, fade from their present pose;
// without a new track they head for the layer below or for rest. Those under a higher layer just
// swap tracks, as nothing visible changes.
void Rig::Bind(SceneObject& root, const Clip& clip, int layer, float fade) {
    const auto startFade = [fade](Joint& joint) {
        joint.from = joint.Read();
        joint.fade = fade;
        joint.faded = 0;
        joint.held = false;
    };
    std::erase_if(joints_, [](const Joint& joint) { return !joint.object; });
    for (Joint& joint : joints_) {
        // Has to look at the tracks before the next line clears this layer's.
        if (joint.TopLayer() == layer || joint.TopLayer() < 0) startFade(joint);
        joint.tracks[layer] = nullptr;
    }
    for (const Track& track : clip.tracks) {
        // Bodies share clips, and need not have every part.
        SceneObject* object = root.Find(track.path);
        if (!object) continue;
        Joint& joint = JointFor(*object, track.channel);
        joint.tracks[layer] = &track;
        if (joint.TopLayer() == layer) startFade(joint);
    }
}

// Held joints are skipped by `Pose` until a later `Bind` starts a fade on them.
void Rig::Release() {
    for (Joint& joint : joints_) {
        joint.tracks = {};
        joint.held = true;
    }
}

bool Rig::Pose(const Times& times, float elapsed) {
    bool fading = false;
    // By index: switching an object on runs game code, which may bind another clip.
    for (size_t i = 0; i < joints_.size(); ++i) {
        Joint& joint = joints_[i];
        if (joint.held || !joint.object) continue;
        Vec4 value = joint.Target(times);
        joint.faded += elapsed;
        // A fade of 0 fails this test at once, so the target is written in full.
        if (joint.faded < joint.fade) {
            value = Crossfade(joint.channel, joint.from, value, joint.faded / joint.fade);
            fading = true;
        } else {
            // With no track left, the joint is written at rest one last time and then left alone,
            // free for other code to move.
            joint.held = joint.TopLayer() < 0;
        }
        // Comes last because it may run code that binds a clip and grows `joints_`, after which
        // `joint` may no longer be valid.
        joint.Write(value);
    }
    return fading;
}

}  // namespace engine
