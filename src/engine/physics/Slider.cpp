/*
 * Shifts a private copy of the collider's shape, by strides in Move and by trial places in Escape,
 * and lets PushOut correct the overlaps one at a time after each shift. Gather has to fill the
 * blocker list before Within or PushOut can find anything, with a reach that covers the shifts to
 * come. The shape keeps its place between calls, so Escape followed by Move adds up, and the
 * caller applies the total from Offset to the object.
 */
#include "engine/physics/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;  // an overlap no deeper than this is a touch
constexpr int kMostPushes = 8;
constexpr float kShortestStride = 0.02f;
constexpr float kLongestMove = 10;
constexpr float kLeastGroundNormalY = 0.05f;

constexpr float kEscapeSpacing = 0.5f;  // between the places tried
constexpr int kEscapeRings = 24;
constexpr float kLongestEscapePush = 1.5f;
constexpr float kHighestEscapePush = 0.6f;

}  // namespace

Slider::Slider(const SceneObject& mover, const Collider& form, float maxSlope, Filter filter)
    : mover_(mover),
      form_(form),
      filter_(std::move(filter)),
      flatNormalY_(std::cos(glm::radians(maxSlope))),
      shape_(form.WorldShape()),
      start_(shape_.center) {}

void Slider::Gather(float reach) {
    blockers_.clear();
    for (const auto* near :
         World::Get<ColliderIndex>().SearchInOrder(shape_.Bounds().Grown(reach), form_.meets)) {
        blockers_.push_back({near->collider, near->shape, near->bounds});
    }
    std::erase_if(blockers_, [this](const Blocker& blocker) { return !Blocks(*blocker.collider); });
}

bool Slider::Blocks(Collider& other) const {
    if (other.isTrigger || form_.Ignores(other)) return false;
    // Climbing from the other collider finds the mover at any depth above it. Colliders on the
    // mover's own parents are not excluded here.
    for (const SceneObject* object = &other.Object(); object; object = object->Parent()) {
        if (object == &mover_) return false;
    }
    return !filter_ || filter_(other);
}

std::vector<Slider::Contact> Slider::Within(float distance) const {
    const Extent bounds = shape_.Bounds().Grown(distance);
    std::vector<Contact> contacts;
    for (const Blocker& blocker : blockers_) {
        if (!blocker.bounds.Touches(bounds)) continue;
        const Gap gap = Measure(shape_, blocker.shape);
        // Overlaps have negative distances, so Within(-kTolerance) returns one of -0.002 but not
        // one of -0.0005, while a positive distance takes in gaps as well.
        if (gap.distance < distance) contacts.push_back({blocker.collider, gap});
    }
    return contacts;
}

std::vector<Slider::Contact> Slider::Overlaps() {
    Gather(0);
    return Within(-kTolerance);
}

// Looks before each push, so at most seven pushes can end in success. The caller's `contacts`
// carries over between calls and holds one entry for each collider, with its latest gap.
bool Slider::PushOut(std::vector<Contact>& contacts) {
    for (int i = 0; i < kMostPushes; ++i) {
        const std::vector<Contact> overlaps = Within(-kTolerance);
        if (overlaps.empty()) return true;
        Contact deepest = std::ranges::min(overlaps, {}, [](const Contact& c) { return c.gap.distance; });
        Vec3& normal = deepest.gap.normal;
        // With a `maxSlope` of 30, flat needs a y of at least 0.866, so (0.6, 0.8, 0) becomes (1,
        // 0, 0). A push of 0.1 that way clears only 0.06 of the depth, and later rounds do the
        // rest. Since `normal` refers into `deepest`, the reported contact carries the level
        // normal too.
        if (normal.y > 0 && !IsFlat(normal)) normal = Normalized({normal.x, 0, normal.z});
        shape_.center -= normal * deepest.gap.distance;
        const auto known = std::ranges::find(contacts, deepest.collider, &Contact::collider);
        (known == contacts.end() ? contacts.emplace_back() : *known) = deepest;
    }
    return false;
}

std::vector<Slider::Contact> Slider::Move(const Vec3& motion) {
    const float length = std::min(glm::length(motion), kLongestMove);
    // Also turns away NaN, and guarantees at least one stride for the division below.
    if (!(length > 0)) return {};
    const float thickness =
        shape_.radius + std::min({shape_.halfSize.x, shape_.halfSize.y, shape_.halfSize.z});
    // A sphere of radius 0.5 has thickness 0.5 and strides of at most 0.25, so a move of 1 takes
    // 4. The shortest stride caps very thin shapes at 500.
    const int strides = static_cast<int>(std::ceil(length / std::max(thickness / 2, kShortestStride)));
    const Vec3 stride = ClampLength(motion, kLongestMove) / static_cast<float>(strides);

    Gather(length + thickness);
    std::vector<Contact> contacts;
    for (int i = 0; i < strides; ++i) {
        const Vec3 before = shape_.center;
        shape_.center += stride;
        // Only the stride that got wedged is undone. The ones before it count, and its contacts
        // are still returned.
        if (!PushOut(contacts)) {
            shape_.center = before;
            break;
        }
    }
    return contacts;
}

// A failed try leaves the shape wherever the pushes took it, so Escape measures each place from
// `stuck` and restores that at the end. The limit on the whole push equals the reach gathered,
// since beyond it there could be blockers that are not in the list.
bool Slider::TryEscapeFrom(const Vec3& center) {
    shape_.center = center;
    Gather(kLongestEscapePush);
    std::vector<Contact> contacts;
    return PushOut(contacts) && shape_.center.y - center.y <= kHighestEscapePush &&
           glm::distance(shape_.center, center) <= kLongestEscapePush;
}

std::vector<Slider::Contact> Slider::Escape() {
    const std::vector<Contact> overlaps = Overlaps();
    const Vec3 stuck = shape_.center;
    if (overlaps.empty() || TryEscapeFrom(stuck)) return overlaps;
    for (int ring = 1; ring <= kEscapeRings; ++ring) {
        // Places grow with the ring, so neighbours stay about 0.52 apart: ring 2 tries 12 places
        // at distance 1.
        const int places = 6 * ring;
        for (int i = 0; i < places; ++i) {
            const Vec3 direction = AngleAxis(360.0f * i / places, kUp) * kForward;
            if (TryEscapeFrom(stuck + direction * (kEscapeSpacing * ring))) return overlaps;
        }
    }
    // With no room all round, up is the only way.
    for (int i = 1; i <= kEscapeRings; ++i) {
        if (TryEscapeFrom(stuck + kUp * (kEscapeSpacing * i))) return overlaps;
    }
    shape_.center = stuck;
    return overlaps;
}

std::optional<Slider::Contact> Slider::FindGround(float reach) {
    Gather(reach);
    std::optional<Contact> ground;
    for (const Contact& contact : Within(reach)) {
        // The starting threshold rules out walls and ceilings. Among equally flat surfaces the
        // first one found stays.
        if (contact.gap.normal.y > (ground ? ground->gap.normal.y : kLeastGroundNormalY)) ground = contact;
    }
    return ground;
}

}  // namespace engine
