#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/scene/System.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

/// Moves all agents once a frame. It tells Detour's crowd only each agent's velocity, because Detour's
/// own path queue serves a few agents a frame; Detour keeps them apart and on the mesh.
class Crowd : public System {
public:
    Crowd();
    ~Crowd() override;

    void Add(NavAgent& agent);
    void Use(std::shared_ptr<NavMesh> mesh);
    /// Agents stand still, if this is the mesh that they use.
    void Forget(const NavMesh& mesh);

private:
    static constexpr int kNoSlot = -1;

    /// Who is in an agent's way: one bound for the same place, or for another.
    enum class Obstruction { None, Queue, Stranger };

    struct Member {
        Handle<NavAgent> agent;
        int slot = kNoSlot;            // in Detour's crowd, while the agent walks
        std::optional<Vec3> lastSeen;  // its object's position after the last frame
        Heading heading;
        int cornerAge = 0;  // frames
    };

    void Step();
    void MakeRoom();
    void Follow(Member& member);
    void Enter(Member& member, const Vec3& position);
    void Leave(Member& member);
    void MindLargerNeighbours();
    void FindCorners();
    bool NeedsCorner(const Member& member) const;
    Vec3 WantedVelocity(const Member& member) const;
    Obstruction LookAhead(const Member& member, const Vec3& direction) const;
    void Steer(const Member& member);
    void MoveObject(Member& member);
    dtCrowdAgent& Body(int slot) const;

    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd> crowd_;
    std::optional<Pathfinder> pathfinder_;
    std::vector<Member> members_;  // in the order in which they woke
    std::vector<size_t> memberBySlot_;
    size_t nextInTurn_ = 0;  // for the pathfinder
};

}  // namespace engine
