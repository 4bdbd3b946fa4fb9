/*
 * Compares, for each live watched collider, who is inside now with who was inside at the last
 * comparison, and turns the differences into reports. Overlap at the end of a step would miss fast
 * movers, so the path travelled is swept as well. Both visitor lists are sorted by id, which the
 * binary search in FindVisitor depends on.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Placement = ColliderIndex::Placement;
using Visitor = TriggerWatch::Visitor;

constexpr float kShortestSweep = 0.25f;  // a shorter move can skip no more than a graze

const Visitor* FindVisitor(const std::vector<Visitor>& visitors, int64_t id) {
    const auto found = std::ranges::lower_bound(visitors, id, {}, &Visitor::id);
    return found != visitors.end() && found->id == id ? &*found : nullptr;
}

bool MetOnTheWay(const Placement& own, const Placement& other) {
    const Vec3 motion = other.motion - own.motion;
    if (LengthSquared(motion) < kShortestSweep * kShortestSweep) return false;
    // Holds `own` where it is now and gives the other all the relative motion: if the other moved
    // 3 and `own` 1 the same way, the other starts 2 back and sweeps 2.
    const auto impact = Sweep(other.shape.Moved(-motion), motion, own.shape);
    // What touched at the start has been reported already.
    return impact && impact->fraction > 0;
}

}  // namespace

Triggers::Triggers() : index_(World::Get<ColliderIndex>()) {
    Schedule(Phase::Triggers, [this] { Step(); });
}

void Triggers::Add(Collider& collider) {
    InsertInCreationOrder(watched_, collider);
}

// All is found before anything is told, so a callback cannot disturb the search.
void Triggers::Step() {
    std::erase_if(watched_, [](const auto& collider) { return !collider; });
    reports_.clear();
    for (const auto& collider : watched_) {
        // The `inside` list of a skipped collider stays as it was, so nothing is reported as
        // leaving, and its next comparison is against that old list.
        if (!collider->IsLive()) continue;
        FindVisitors(*collider);
        CompareVisitors(*collider);
    }
    index_.EndStep();
    for (const Report& report : reports_) Send(report);
}

void Triggers::FindVisitors(const Collider& watched) {
    const Placement& own = index_.Find(watched);
    index_.Search(own.bounds.Swept(-own.motion), watched.meets, near_);
    visitors_.clear();
    for (const Placement* placement : near_) {
        const bool overlaps = own.bounds.Touches(placement->bounds) && Overlap(own.shape, placement->shape);
        if (!overlaps && !MetOnTheWay(own, *placement)) continue;
        const Collider& other = *placement->collider;
        // Two solids never count as visitors: at least one side has to be a trigger.
        if (&other == &watched || !(watched.isTrigger || other.isTrigger) || watched.Ignores(other)) continue;
        visitors_.push_back({other.Id(), placement->arrival, placement->collider});
    }
    std::ranges::sort(visitors_, {}, &Visitor::id);
}

void Triggers::CompareVisitors(Collider& watched) {
    TriggerWatch& watch = *watched.watch_;
    const auto report = [&](const Visitor& visitor, Signal<Collider&> TriggerWatch::*signal) {
        if (!(watch.*signal).Empty()) reports_.push_back({watched, visitor.collider, signal});
    };
    for (const Visitor& earlier : watch.inside) {
        if (!FindVisitor(visitors_, earlier.id)) report(earlier, &TriggerWatch::left);
    }
    for (const Visitor& visitor : visitors_) {
        const Visitor* earlier = FindVisitor(watch.inside, visitor.id);
        // A visitor with the same id but a new arrival has come in afresh: it is reported as
        // entered again, without a report of leaving. A newcomer gets both `entered` and `stayed`
        // in the same step.
        if (!earlier || earlier->arrival != visitor.arrival) report(visitor, &TriggerWatch::entered);
        report(visitor, &TriggerWatch::stayed);
    }
    watch.inside = visitors_;
}

void Triggers::Send(const Report& report) {
    // Checked again here because an earlier callback may have changed either collider. `left`
    // still goes out when the other is no longer live, as long as its handle holds.
    if (!report.watched || !report.other || !report.watched->IsLive()) return;
    const bool stillMeet = report.other->IsLive() && !report.watched->Ignores(*report.other);
    if (stillMeet || report.signal == &TriggerWatch::left) {
        ((*report.watched->watch_).*report.signal).Send(*report.other);
    }
}

}  // namespace engine
