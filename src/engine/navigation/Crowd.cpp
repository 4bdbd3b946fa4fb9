/*
 * Walks agents over a navigation mesh with Detour's crowd. Each frame, Step takes over what the
 * game did to the agents, finds the next corner for as many as the pathfinder's effort allows,
 * asks for a velocity for each, lets Detour move the bodies, and copies the result back to the
 * objects. An agent takes part only while it holds a slot, and loses it when disabled or moved
 * from outside. Neighbour lists come from Detour's previous update, so they can name slots that
 * have since been emptied.
 */
#include "engine/navigation/Crowd.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kFewestSlots = 64;
constexpr float kUsualRadius = 0.4f;  // sizes Detour's grid of neighbours
constexpr float kBodyHeight = 2;
constexpr float kElbowRoom = 0.2f;  // beyond touching, within which agents mind each other
constexpr float kSeparation = 2;
constexpr float kPassingRadius = 0.15f;
constexpr float kPassingAngle = 20;  // degrees

constexpr float kLeastOutsideMove = 1e-3f;
constexpr int kCornerLifetime = 10;  // frames
// A corner counts as reached within this distance plus one frame's walk, and the next one is
// looked for.
constexpr float kNearCorner = 0.3f;
constexpr float kOvershoot = 0.15f;
constexpr float kArrived = 0.02f;
constexpr float kSlowestTurning = 0.2f;  // of full speed; an agent that is only jostled does not turn

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

void TurnTowards(SceneObject& object, const Vec3& direction, float mostDegrees) {
    constexpr float kLeastTurn = 0.1f;  // degrees
    const Vec3 forward = object.Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    // The remainder lies between -180 and 180, so the turn takes the short way: from 170 to -170
    // degrees it is 20, not -340.
    const float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - yaw, 360.0f);
    if (std::abs(turn) < kLeastTurn) return;
    // Built from the yaw alone, so any tilt is lost when the object turns.
    object.SetRotation(AngleAxis(yaw + std::clamp(turn, -mostDegrees, mostDegrees), kUp));
}

}  // namespace

Crowd::Crowd() {
    Schedule(Phase::Navigation, [this] { Step(); });
}

// Defined here because the header only declares dtCrowd, and deleting it needs the whole type.
Crowd::~Crowd() = default;

void Crowd::Add(NavAgent& agent) {
    members_.push_back({.agent = agent});
}

void Crowd::Use(std::shared_ptr<NavMesh> mesh) {
    // Must come before the crowd is dropped, since leaving removes the agent from it. The crowd
    // and the pathfinder then go before the mesh they were built on.
    for (Member& member : members_) Leave(member);
    crowd_.reset();
    pathfinder_.reset();
    mesh_ = std::move(mesh);
    if (mesh_) pathfinder_.emplace(*mesh_);
}

void Crowd::Forget(const NavMesh& mesh) {
    if (mesh_.get() == &mesh) Use(nullptr);
}

// The slot must be taken from the current crowd. The reference does not outlive MakeRoom's change
// to a larger one.
dtCrowdAgent& Crowd::Body(int slot) const {
    return *crowd_->getEditableAgent(slot);
}

void Crowd::Step() {
    for (Member& member : members_) {
        // The agent is gone, but its body would stay in the crowd as an obstacle if the member
        // were erased first.
        if (!member.agent) Leave(member);
    }
    std::erase_if(members_, [](const Member& member) { return !member.agent; });
    // Without time nothing can move, and WantedVelocity divides by it.
    if (!mesh_ || members_.empty() || Time::Delta() <= 0) return;

    MakeRoom();
    memberBySlot_.resize(crowd_->getAgentCount());
    for (size_t i = 0; i < members_.size(); ++i) {
        Follow(members_[i]);
        if (members_[i].slot != kNoSlot) memberBySlot_[members_[i].slot] = i;
    }
    // Follows the loop above, which resets every query range. Steering in turn needs memberBySlot_
    // complete, as it looks up other members.
    MindLargerNeighbours();
    FindCorners();
    for (const Member& member : members_) {
        if (member.slot != kNoSlot) Steer(member);
    }
    crowd_->update(Time::Delta(), nullptr);
    for (Member& member : members_) MoveObject(member);
}

// Detour's crowd has a fixed size, and its grid of neighbours needs spare slots for large agents.
void Crowd::MakeRoom() {
    const int count = static_cast<int>(members_.size());
    // Keeps a quarter to spare: 64 slots serve 51 members, and the 52nd makes a crowd of 104.
    if (crowd_ && crowd_->getAgentCount() >= count + count / 4) return;
    auto larger = std::make_unique<dtCrowd>();
    if (!larger->init(std::max(kFewestSlots, 2 * count), kUsualRadius, &mesh_->Detour())) {
        throw std::runtime_error("the crowd cannot grow");
    }
    for (Member& member : members_) {
        if (member.slot == kNoSlot) continue;
        const dtCrowdAgent& body = Body(member.slot);
        member.slot = larger->addAgent(body.npos, &body.params);
        // Hands on the velocity, or everyone would start again from rest. Headings are kept in the
        // members and need no copying.
        std::ranges::copy(body.vel, larger->getEditableAgent(member.slot)->vel);
    }
    crowd_ = std::move(larger);
}

// Takes over what the game has done to the agent since the last frame.
void Crowd::Follow(Member& member) {
    NavAgent& agent = *member.agent;
    if (!agent.IsLive()) {
        // Still watched, so that one enabled in mid-flight is not taken for standing there.
        member.lastSeen = agent.Object().Position();
        return Leave(member);
    }
    if (agent.requested_) agent.SetDestination(*agent.requested_);

    const Vec3 position = agent.Object().Position();
    // Seen for the first time, the object has not shifted.
    const Vec3 shift = position - std::exchange(member.lastSeen, position).value_or(position);
    // Sinking is not being moved: a body's weight may do that in every step.
    const bool aloft = position.y > mesh_->Height() + kLeastOutsideMove;
    // Something other than the crowd moved the object, so the agent drops out and enters again
    // from its new place once it holds still. Above the mesh height also counts, so a falling
    // agent waits until it has landed.
    if (glm::length(aloft ? shift : Flat(shift)) > kLeastOutsideMove) return Leave(member);

    // A body that has lost the mesh is taken out and put back at the object's position within the
    // same frame.
    if (member.slot != kNoSlot && Body(member.slot).state != DT_CROWDAGENT_STATE_WALKING) Leave(member);
    if (member.slot == kNoSlot) Enter(member, position);
    if (member.slot == kNoSlot) return;
    // Written in every frame, which also undoes the wider range and the slimmer radius set later
    // in the last one.
    dtCrowdAgentParams& params = Body(member.slot).params;
    params.radius = agent.radius;
    params.maxSpeed = agent.speed;
    params.maxAcceleration = agent.acceleration;
    params.collisionQueryRange = 2 * agent.radius + kElbowRoom;
}

void Crowd::Enter(Member& member, const Vec3& position) {
    const auto spot = mesh_->Nearest(position);
    // With no mesh nearby the member stays without a slot, and Follow tries again next frame.
    if (!spot) return;
    const dtCrowdAgentParams params{
        .height = kBodyHeight, .separationWeight = kSeparation, .updateFlags = DT_CROWD_SEPARATION};
    member.slot = crowd_->addAgent(&spot->point.x, &params);
    // Neighbours are known only after the next update, so this frame's checks must find none.
    Body(member.slot).nneis = 0;
}

void Crowd::Leave(Member& member) {
    if (member.slot == kNoSlot) return;
    crowd_->removeAgent(std::exchange(member.slot, kNoSlot));
    // The old corner means nothing from another place. FindCorners looks for a new one after the
    // agent enters again.
    member.heading = {};
    if (member.agent) member.agent->velocity_ = Vec3(0);
}

// A small agent looks no further than its own size, and would shove a large one without yielding.
void Crowd::MindLargerNeighbours() {
    for (const Member& member : members_) {
        if (member.slot == kNoSlot) continue;
        const dtCrowdAgent& body = Body(member.slot);
        for (const dtCrowdNeighbour& neighbour : std::span(body.neis, body.nneis)) {
            dtCrowdAgentParams& other = Body(neighbour.idx).params;
            // Beside an agent of radius 1, one of radius 0.3 gets its range raised from 0.8 to
            // 1.5.
            other.collisionQueryRange =
                std::max(other.collisionQueryRange, other.radius + body.params.radius + kElbowRoom);
        }
    }
}

// Whoever is left over when the frame's effort is spent comes first in the next.
void Crowd::FindCorners() {
    pathfinder_->BeginFrame();
    for (Member& member : members_) ++member.cornerAge;
    for (size_t i = 0; i < members_.size() && !pathfinder_->IsSpent(); ++i) {
        // The turn carries over between frames, and members may have been erased since, so it is
        // wrapped before use.
        nextInTurn_ %= members_.size();
        Member& member = members_[nextInTurn_++];
        if (!NeedsCorner(member)) continue;
        const dtCrowdAgent& body = Body(member.slot);
        const auto polygon = mesh_->PolygonAt(body.corridor.getFirstPoly());
        if (!polygon) continue;  // Detour finds its footing again in this frame
        const bool found =
            pathfinder_->Update(member.heading, {*polygon, ToVec3(body.npos)}, *member.agent->destination_);
        // A failed search leaves the corner marked as too old, so the member asks again in its
        // next turn.
        member.cornerAge = found ? 0 : kCornerLifetime;
    }
}

bool Crowd::NeedsCorner(const Member& member) const {
    if (member.slot == kNoSlot || !member.agent->destination_) return false;
    const Heading& heading = member.heading;
    if (member.cornerAge >= kCornerLifetime || !heading.corner) return true;
    if (!pathfinder_->IsCurrent(heading, *member.agent->destination_)) return true;
    // At speed 3 and 60 frames a second this is 0.35. The last corner has none after it, so being
    // near it calls for no search.
    const float near = kNearCorner + member.agent->speed * Time::Delta();
    return !heading.isLast && glm::distance(*heading.corner, ToVec3(Body(member.slot).npos)) < near;
}

Vec3 Crowd::WantedVelocity(const Member& member) const {
    const NavAgent& agent = *member.agent;
    const Heading& heading = member.heading;
    if (!heading.corner) return Vec3(0);
    const Vec3 position = ToVec3(Body(member.slot).npos);
    const Vec3 toCorner = Flat(*heading.corner - position);
    // In a long frame, a full stride could carry it past the mouth of a tunnel.
    float speed = std::clamp(agent.speed, 0.0f, (glm::length(toCorner) + kOvershoot) / Time::Delta());
    if (heading.isLast) {
        const float toStop = glm::length(Flat(heading.destination - position)) - agent.stoppingDistance;
        // The nearer of the two counts, so an agent whose path ends short of its destination stops
        // at the path's end. Inside the stopping distance this is negative, and the agent stands.
        const float left = std::min(glm::length(toCorner), toStop);
        if (left < kArrived) return Vec3(0);
        // Slows down so that braking takes half of the distance left: with acceleration 8 and 0.5
        // to go, the speed is 2 and braking needs 0.25. The last limit keeps a long frame from
        // passing the goal.
        speed = std::min({speed, std::sqrt(agent.acceleration * left), left / Time::Delta()});
    }
    return Normalized(toCorner) * speed;
}

Crowd::Obstruction Crowd::LookAhead(const Member& member, const Vec3& direction) const {
    constexpr float kStraightAhead = 0.5f;  // the cosine of the angle
    constexpr float kSqueezed = 0.9f;       // of the distance at which two touch
    const NavAgent& agent = *member.agent;
    const dtCrowdAgent& body = Body(member.slot);
    Obstruction worst = Obstruction::None;
    for (const dtCrowdNeighbour& neighbour : std::span(body.neis, body.nneis)) {
        const dtCrowdAgent& otherBody = Body(neighbour.idx);
        const Vec3 offset = ToVec3(otherBody.npos) - ToVec3(body.npos);
        const float ahead = glm::dot(offset, direction);
        // An emptied slot must be skipped before memberBySlot_ is read, as its entry may be out of
        // date. A standing agent has a zero direction, so nothing is ahead of it.
        if (!otherBody.active || ahead <= 0) continue;
        const NavAgent& other = *members_[memberBySlot_[neighbour.idx]].agent;
        const float distance = glm::length(offset), touching = agent.radius + other.radius;
        // With two radii of 0.4, a stranger counts from a distance of 1.0 and at once outranks a
        // queue. One with the same goal, or with none, counts only below 0.72, within 60 degrees
        // of straight ahead, and if it is no smaller.
        if (other.destination_ && other.destination_ != agent.destination_) {
            if (distance < touching + kElbowRoom) return Obstruction::Stranger;
        } else if (other.radius >= agent.radius && distance < touching * kSqueezed &&
                   ahead > kStraightAhead * distance) {
            worst = Obstruction::Queue;
        }
    }
    return worst;
}

// Pushing on against a queue would squeeze those in front into each other. Strangers keep right and make
// themselves slim, or two would block a tunnel for good.
void Crowd::Steer(const Member& member) {
    Vec3 velocity = WantedVelocity(member);
    switch (LookAhead(member, Normalized(velocity))) {
        case Obstruction::None: break;
        case Obstruction::Queue: velocity = Vec3(0); break;
        case Obstruction::Stranger:
            velocity = AngleAxis(kPassingAngle, kUp) * velocity;
            // Lasts for this frame's update, as Follow restores the radius. LookAhead reads the
            // agents' own radii, so the order of steering does not matter.
            Body(member.slot).params.radius = std::min(member.agent->radius, kPassingRadius);
            break;
    }
    // Zero is requested too, or Detour would go on with the last velocity it was given.
    crowd_->requestMoveVelocity(member.slot, &velocity.x);
}

void Crowd::MoveObject(Member& member) {
    if (member.slot == kNoSlot) return;
    NavAgent& agent = *member.agent;
    SceneObject& object = agent.Object();
    const dtCrowdAgent& body = Body(member.slot);
    agent.velocity_ = Flat(ToVec3(body.vel));
    if (glm::length(agent.velocity_) > kSlowestTurning * std::abs(agent.speed)) {
        TurnTowards(object, agent.velocity_, std::abs(agent.angularSpeed) * Time::Delta());
    }
    // The height is the mesh's and not the body's.
    object.SetPosition({body.npos[0], mesh_->Height(), body.npos[2]});
    // Remembered after the crowd's own move, so that Follow does not take it for one from outside.
    member.lastSeen = object.Position();
}

}  // namespace engine
