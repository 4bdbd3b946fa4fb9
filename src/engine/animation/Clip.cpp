/*
 * Reads a clip from JSON and turns its curves into tracks of evenly spaced samples. Each path
 * under "tracks" goes through ReadObject, which builds the curves of a channel, samples them over
 * the clip's length and stores a track only for what the content gives. Playing then needs no
 * curves, since Track::At blends two neighbouring samples.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <array>

#include "engine/animation/Curve.h"
#include "engine/content/ContentFolder.h"

namespace engine {

ENGINE_ASSET(Clip);
ENGINE_SOURCE("clips", ".json", Clip, CompileJson);

namespace {

// Curves are sampled on loading, so that playing costs the same whatever they are made of.
constexpr float kSamplesPerSecond = 120;
constexpr float kFewestSteps = 60;
constexpr float kMostSteps = 600;
constexpr float kShortestLength = 0.001f;

/// What content calls a channel, and each of its axes alone.
struct ChannelNames {
    Channel channel;
    std::string_view whole;
    std::array<std::string_view, 3> axes;
};

constexpr ChannelNames kChannels[] = {
    {Channel::Position, "position", {"x", "y", "z"}},
    {Channel::Rotation, "rotation", {"pitch", "yaw", "roll"}},
    {Channel::Scale, "scale", {"width", "height", "depth"}},
};

/// The curves that an object has for one channel, taken together.
class ChannelCurves {
public:
    // `channel_` has to be set first, as Neutral() reads it for each curve built here.
    ChannelCurves(Fields& fields, const ChannelNames& names, bool loops) : channel_(names.channel) {
        if (const auto field = fields.Take(names.whole)) whole_.emplace(*field, loops, Neutral());
        for (int i = 0; i < 3; ++i) {
            if (const auto field = fields.Take(names.axes[i])) axes_[i].emplace(*field, loops, Neutral());
        }
    }

    bool Empty() const { return !whole_ && !axes_[0] && !axes_[1] && !axes_[2]; }

    Vec4 operator()(float time) const {
        Vec3 value = whole_ ? whole_->At(time) : Vec3(Neutral());
        for (int i = 0; i < 3; ++i) {
            if (!axes_[i]) continue;
            const float part = axes_[i]->At(time)[i];
            // An axis curve refines the whole one: a scale of 2 with a width of 1.5 gives 3, a yaw
            // of 30 on top of 10 gives 40. Only component `i` of the axis curve counts.
            value[i] = channel_ == Channel::Scale ? value[i] * part : value[i] + part;
        }
        if (channel_ != Channel::Rotation) return {value, 0};
        // Angles are summed before the conversion, since quaternions could not be added this way.
        const Quat turn = FromEuler(value);
        return {turn.x, turn.y, turn.z, turn.w};
    }

private:
    float Neutral() const { return channel_ == Channel::Scale ? 1 : 0; }

    Channel channel_;
    std::optional<Curve> whole_;
    std::array<std::optional<Curve>, 3> axes_;
};

template <class Function>
std::vector<Vec4> Sample(float length, const Function& valueAt) {
    // 2 seconds give 240 steps, 0.25 seconds are raised from 30 to 60, and 10 seconds are cut from
    // 1200 to 600. At least one step is needed, because Track::At reads a sample and the one after
    // it.
    const int steps = static_cast<int>(std::clamp(length * kSamplesPerSecond, kFewestSteps, kMostSteps));
    std::vector<Vec4> samples;
    for (int i = 0; i <= steps; ++i) samples.push_back(valueAt(static_cast<float>(i) / steps));
    return samples;
}

}  // namespace

Clip::Clip(const AssetInput& input) : Asset(input) {
    ReadJson(input, *this);
}

void Clip::Describe(Fields& fields) {
    fields.Require("length", length);
    // Written as a negation so that a NaN fails too. ClipPlayer divides by this length.
    if (!(length >= kShortestLength)) fields.Fail("\"length\" must be above 0");
    fields("loop", loop);
    fields("fade", fade);
    // Read after `length` and `loop`, which ReadObject uses for sampling and for joining the
    // curves' ends.
    if (const auto objects = fields.Take("tracks")) {
        for (const auto& [path, field] : objects->Members()) ReadObject(path, field);
    }
}

void Clip::ReadObject(std::string_view path, const Field& field) {
    Fields fields(field);
    for (const ChannelNames& names : kChannels) {
        const ChannelCurves curves(fields, names, loop);
        if (!curves.Empty()) tracks.push_back({std::string(path), names.channel, Sample(length, curves)});
    }
    if (const auto opacity = fields.Take("opacity")) {
        const auto factor = [curve = Curve(*opacity, loop, 1)](float time) { return Vec4(curve.At(time).x); };
        tracks.push_back({std::string(path), Channel::Opacity, Sample(length, factor)});
    }
    if (const auto active = fields.Take("active")) {
        const auto span = active->As<Vec2>();
        // The span is in shares of the length, both ends included. For 1 second, 0.25 to 0.5
        // switches on samples 30 to 60 of 0 to 120.
        const auto isOn = [span](float time) { return Vec4(time >= span.x && time <= span.y); };
        tracks.push_back({std::string(path), Channel::Active, Sample(length, isOn)});
    }
    // Comes last, when each known name has been taken.
    fields.RefuseUnknown();
}

}  // namespace engine
