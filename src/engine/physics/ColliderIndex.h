#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

struct btDbvtNode;

namespace engine {

/// Knows where the live colliders are. It keeps a tree for each layer, and brings one up to date only
/// when somebody asks about that layer.
class ColliderIndex : public System {
public:
    /// A collider as it stands.
    struct Placement {
        Handle<Collider> collider;
        Shape shape;
        Extent bounds;
        /// Since the last trigger step; zero for a jump.
        Vec3 motion{0};
        /// Differs each time the collider is switched on.
        int64_t arrival = 0;
    };
    /// Good until the next change to a collider.
    using Found = std::vector<const Placement*>;

    ColliderIndex();
    ~ColliderIndex() override;

    void Enable(Collider& collider);
    void Disable(const Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(const Collider& collider);
    /// From here motions count anew.
    void EndStep() { ++step_; }

    /// For a live collider.
    const Placement& Find(const Collider& collider);
    /// Replaces `found` with the colliders whose bounds touch `extent` at some point of their motion, in
    /// no set order.
    void Search(const Extent& extent, const Layers& layers, Found& found);
    /// The same in creation order.
    Found SearchInOrder(const Extent& extent, const Layers& layers);

private:
    struct Tree;
    struct Entry : Placement {
        Tree* tree = nullptr;
        btDbvtNode* leaf = nullptr;
        Vec3 from{0};  // its centre before the changes of step number `changedInStep`
        int64_t changedInStep = 0;
        bool fromIsKnown = false;
        bool live = false;
        bool stale = true;    // the placement lags behind the collider
        bool queued = false;  // the leaf lags behind the collider
    };

    Tree& TreeOf(const std::string& layer);
    void MarkStale(int index);
    Entry& Refresh(Entry& entry) const;
    void Refresh(Tree& tree);

    std::vector<std::unique_ptr<Tree>> trees_;
    std::vector<Entry> entries_;
    std::vector<int> freeEntries_;
    int64_t step_ = 0, lastArrival_ = 0;
};

}  // namespace engine
