/*
 * Turns a field into a vector over time. An object is read as a wave, an array of arrays as keys,
 * and the rest as a constant, kept as a wave that has only its centre. Keys get their slopes once,
 * on reading, and At then finds the two keys around a time and blends between them.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A slope between the two that never carries the curve beyond a key: flat where it turns round.
Vec3 SlopeBetween(const Vec3& before, const Vec3& after) {
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i) {
        // The harmonic mean, which leans to the gentler side: 1 and 3 give 1.5. The test for equal
        // signs also keeps the divisor from being 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

Curve::Curve(const Field& field, bool loops, float neutral) {
    // Set before reading, so that a wave without "around" keeps it.
    wave_.around = Vec3(neutral);
    if (field.IsObject()) {
        Read(field, wave_);
    } else if (field.IsArray() && !field.Elements().empty() && field.Elements().front().IsArray()) {
        ReadKeys(field, loops);
    } else {
        Read(field, wave_.around);
    }
}

Curve::Key Curve::ReadKey(const Field& field) {
    std::vector<Field> parts = field.Elements();
    Key key;
    // The optional ease is taken off the end first, so that the count left tells one number from
    // three.
    if (!parts.empty() && parts.back().IsString()) {
        key.ease = parts.back().As<Ease>();
        parts.pop_back();
    }
    if (parts.size() == 2) {
        key.value = parts[1].As<Vec3>();
    } else if (parts.size() == 4) {
        key.value = {parts[1].As<float>(), parts[2].As<float>(), parts[3].As<float>()};
    } else {
        field.Fail("a key is a time, one or three numbers, and perhaps an ease");
    }
    key.time = parts[0].As<float>();
    if (key.time < 0 || key.time > 1) field.Fail("a key's time is a share of the whole, from 0 to 1");
    return key;
}

void Curve::ReadKeys(const Field& field, bool loops) {
    for (const Field& element : field.Elements()) {
        const Key key = ReadKey(element);
        // Strictly rising times keep the divisions by a key span in FindSlopes and At away from 0.
        if (!keys_.empty() && key.time <= keys_.back().time) element.Fail("the keys' times must rise");
        keys_.push_back(key);
    }
    // Keys at 0 and 0.5 with values 0 and 2 gain a third at 1 with value 0, which brings the loop
    // back.
    if (loops && keys_.back().time < 1) keys_.push_back({1, keys_.front().value});
    // The ends can share a slope only if keys sit at both 0 and 1. That also means at least two
    // keys, as the chords need.
    FindSlopes(loops && keys_.front().time == 0);
}

void Curve::FindSlopes(bool loops) {
    const auto chord = [this](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    // The end keys are left out and keep a slope of 0, so a curve that does not loop starts and
    // stops gently.
    for (size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = SlopeBetween(chord(i - 1), chord(i));
    if (loops) keys_.front().slope = keys_.back().slope = SlopeBetween(chord(keys_.size() - 2), chord(0));
}

Vec3 Curve::At(float time) const {
    if (keys_.empty()) return wave_.At(time);
    // The first key later than `time`. Before the first key and from the last one on, the curve
    // holds that key's value.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (next->ease) return glm::mix(from.value, next->value, Eased(*next->ease, t));
    // The slopes' share of a cubic Hermite curve. It is 0 at both keys, so their values are met
    // exactly, and `span` scales slopes per unit of time to this stretch.
    const Vec3 bend = span * t * (1 - t) * ((1 - t) * from.slope - t * next->slope);
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

void Curve::Wave::Describe(Fields& fields) {
    fields("wave", wave);
    fields("hop", hop);
    fields("ramp", ramp);
    fields("around", around);
    fields("cycles", cycles);
    fields("phase", phase);
}

Vec3 Curve::Wave::At(float time) const {
    const float turns = time * cycles + phase;
    // In one turn `wave` swings to both sides, while `hop` makes a single arch to one side: at
    // half a turn the first is back at 0 and the second at its peak.
    return around + ramp * time + wave * std::sin(2 * kPi * turns) + hop * std::abs(std::sin(kPi * turns));
}

}  // namespace engine
