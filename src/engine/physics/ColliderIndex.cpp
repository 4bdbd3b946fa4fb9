/*
 * Finds live colliders near a box with one Bullet bounding volume tree per layer. A change only
 * marks the entry stale and queues its leaf. Find brings the placement up to date, but the leaf
 * waits until a search of its layer works off the queue. Leaves are kept larger than the
 * colliders, so Search tests the true bounds again. Motion is measured from the centre before the
 * first change of a step, and EndStep starts the next one.
 */
#include "engine/physics/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kLongestMotion = 10;  // in one step; anything longer is a jump
constexpr float kSlack = 0.3f;        // round a moving leaf, so that it seldom moves in the tree
constexpr int kFewestToBalance = 64;  // new leaves
constexpr int kSmallestSplit = 4;     // leaves

btDbvtVolume ToVolume(const Extent& extent) {
    return btDbvtVolume::FromMM({extent.min.x, extent.min.y, extent.min.z},
                                {extent.max.x, extent.max.y, extent.max.z});
}

template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Visit visit) : visit(visit) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(leaf->dataAsInt); }

    Visit visit;
};

}  // namespace

struct ColliderIndex::Tree {
    // Sets the caller's pointer to null, so dropping twice does no harm.
    void Drop(btDbvtNode*& leaf) {
        if (leaf) leaves.remove(leaf);
        leaf = nullptr;
    }

    std::string layer;
    btDbvt leaves;
    btNodeStack stack;
    std::vector<int> queue;  // the entries that are queued
};

ColliderIndex::ColliderIndex() = default;
ColliderIndex::~ColliderIndex() = default;

ColliderIndex::Tree& ColliderIndex::TreeOf(const std::string& layer) {
    for (const auto& tree : trees_) {
        if (tree->layer == layer) return *tree;
    }
    // Each tree is allocated on its own, since entries keep pointers to trees while this list
    // grows.
    Tree& tree = *trees_.emplace_back(std::make_unique<Tree>());
    tree.layer = layer;
    return tree;
}

void ColliderIndex::Enable(Collider& collider) {
    if (collider.entry_ < 0) {
        // Slots given back by Remove are used first; otherwise the list grows by one, whose index
        // passes through the free list.
        if (freeEntries_.empty()) {
            freeEntries_.push_back(static_cast<int>(entries_.size()));
            entries_.emplace_back();
        }
        collider.entry_ = freeEntries_.back();
        freeEntries_.pop_back();
        entries_[collider.entry_].collider = collider;
        entries_[collider.entry_].tree = &TreeOf(collider.Layer());
    }
    Entry& entry = entries_[collider.entry_];
    entry.live = true;
    entry.arrival = ++lastArrival_;
    entry.changedInStep = step_;
    // Where it was while switched off is no motion, so this step counts none.
    entry.fromIsKnown = false;
    MarkStale(collider.entry_);
}

// The leaf stays for now: switching off and on again is common.
void ColliderIndex::Disable(const Collider& collider) {
    entries_[collider.entry_].live = false;
    // Queued, so the next search of this layer drops the leaf before it walks the tree, unless the
    // collider is on again by then.
    MarkStale(collider.entry_);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.entry_ < 0) return;
    Entry& entry = entries_[collider.entry_];
    // The leaf and the queue are reached through the entry, so both are dealt with before it is
    // reset.
    entry.tree->Drop(entry.leaf);
    // A tree that nobody asks about must not gather the dead for ever.
    if (entry.queued) std::erase(entry.tree->queue, collider.entry_);
    entry = {};
    freeEntries_.push_back(std::exchange(collider.entry_, -1));
}

void ColliderIndex::NoteChange(const Collider& collider) {
    Entry& entry = entries_[collider.entry_];
    // Only the first change in a step saves the centre. Going from x = 0 to 1 and then to 3 leaves
    // a motion of 3.
    if (entry.changedInStep != step_) {
        entry.changedInStep = step_;
        entry.from = entry.shape.center;
        // A stale shape does not tell where the collider really was, so no motion is derived from
        // it.
        entry.fromIsKnown = !entry.stale;
    }
    MarkStale(collider.entry_);
}

void ColliderIndex::MarkStale(int index) {
    Entry& entry = entries_[index];
    entry.stale = true;
    // `queued` keeps an index from entering twice. It is apart from `stale` because Find clears
    // only the latter.
    if (!std::exchange(entry.queued, true)) entry.tree->queue.push_back(index);
}

ColliderIndex::Entry& ColliderIndex::Refresh(Entry& entry) const {
    if (std::exchange(entry.stale, false)) {
        entry.shape = entry.collider->WorldShape();
        entry.bounds = entry.shape.Bounds();
        entry.motion = entry.shape.center - entry.from;
        // Written as a negation so that a motion that is not a number is dropped too. A shift of
        // 12 counts as a jump and gives zero.
        if (!entry.fromIsKnown || !(glm::length(entry.motion) <= kLongestMotion)) entry.motion = Vec3(0);
    }
    // A motion from an earlier step has ended, even if the collider has not changed since.
    if (entry.changedInStep != step_) entry.motion = Vec3(0);
    return entry;
}

void ColliderIndex::Refresh(Tree& tree) {
    int added = 0;
    for (int index : tree.queue) {
        Entry& entry = entries_[index];
        entry.queued = false;
        // One leaf that is not a number would hide its whole branch.
        if (!entry.live || !std::isfinite(LengthSquared(Refresh(entry).bounds.max))) {
            tree.Drop(entry.leaf);
            continue;
        }
        // Swept back to where it started: a collider that went from x = 0 to 2 is found anywhere
        // on that way.
        btDbvtVolume volume = ToVolume(entry.bounds.Swept(-entry.motion));
        if (entry.leaf) {
            // Bullet leaves the tree alone while the new volume fits in the old leaf, and
            // otherwise widens it by the slack.
            tree.leaves.update(entry.leaf, volume, kSlack);
        } else {
            entry.leaf = tree.leaves.insert(volume, nullptr);
            entry.leaf->dataAsInt = index;
            ++added;
        }
    }
    tree.queue.clear();
    // Leaves that come row by row make a lopsided tree.
    if (added >= kFewestToBalance && added * 2 > tree.leaves.m_leaves) {
        tree.leaves.optimizeTopDown(kSmallestSplit);
    }
}

const ColliderIndex::Placement& ColliderIndex::Find(const Collider& collider) {
    return Refresh(entries_[collider.entry_]);
}

void ColliderIndex::Search(const Extent& extent, const Layers& layers, Found& found) {
    found.clear();
    const btDbvtVolume volume = ToVolume(extent);
    LeafVisitor visitor([&](int index) {
        const Entry& entry = Refresh(entries_[index]);
        // Points into `entries_`, which may move when Enable adds an entry.
        if (entry.bounds.Swept(-entry.motion).Touches(extent)) found.push_back(&entry);
    });
    for (const auto& tree : trees_) {
        if (!layers.Has(tree->layer)) continue;
        if (!tree->queue.empty()) Refresh(*tree);
        tree->leaves.collideTVNoStackAlloc(tree->leaves.m_root, volume, tree->stack, visitor);
    }
}

ColliderIndex::Found ColliderIndex::SearchInOrder(const Extent& extent, const Layers& layers) {
    Found found;
    Search(extent, layers, found);
    // The order of the tree depends on its history; sorting by id makes the result repeatable.
    std::ranges::sort(found, {}, [](const Placement* placement) { return placement->collider->Id(); });
    return found;
}

}  // namespace engine
