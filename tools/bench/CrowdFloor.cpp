/*
 * Copies the running dungeon's monsters and ores into a Detour crowd and a Bullet collision world,
 * so that the libraries' own work can be timed. Both are filled in the order of AIList, so a slot
 * means the same monster in Follow, FindOverlaps and the list from PlacesNow. For each game frame
 * Follow sets the velocities, StepCrowd moves the agents, and FindOverlaps carries their new
 * places over to Bullet.
 */
#include "bench/CrowdFloor.h"

#include <DetourCrowd.h>
#include <btBulletCollisionCommon.h>

#include <deque>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/monsters/AIData.h"
#include "dungeon/monsters/AIManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// As in the game's crowd. A wider look round would make the floor slower and the game look better.
constexpr float kUsualRadius = 0.4f;
constexpr float kBodyHeight = 2;
constexpr float kElbowRoom = 0.2f;
constexpr float kSeparation = 2;

// Bits of Bullet's collision filter. A pair forms only when each side's mask holds the other's
// group, so ores meet agents, but neither meets its own kind.
constexpr int kOreGroup = 1, kAgentGroup = 2;

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

std::unique_ptr<NavMesh> BakeMesh(const NavSurface& surface) {
    NavMeshBuilder builder(surface.Object().Position().y, surface.layers, surface.clearance, surface.limits);
    auto mesh = std::make_unique<NavMesh>(builder.Grid());
    builder.Survey();
    while (builder.HasWork()) builder.Work(*mesh);
    return mesh;
}

}  // namespace

// The mesh stands before the crowd, so it is made first and destroyed last: the crowd keeps a
// pointer to it.
struct CrowdFloor::Detour {
    void Add(const NavAgent& agent) {
        const dtCrowdAgentParams params{.radius = agent.radius,
                                        .height = kBodyHeight,
                                        .maxAcceleration = agent.acceleration,
                                        .maxSpeed = agent.speed,
                                        .collisionQueryRange = 2 * agent.radius + kElbowRoom,
                                        .separationWeight = kSeparation,
                                        .updateFlags = DT_CROWD_SEPARATION};
        const Vec3 position = agent.Object().Position();
        // addAgent reads three floats from the address of x, so x, y and z must lie side by side.
        // The pointers stay good because the crowd allocates its agents once, in init.
        agents.push_back(crowd.getAgent(crowd.addAgent(&position.x, &params)));
    }

    std::unique_ptr<NavMesh> mesh = BakeMesh(*MapCreate::Instance->meshSurface);
    dtCrowd crowd;
    std::vector<const dtCrowdAgent*> agents;  // by slot
};

// The world and its objects hold plain pointers, and a deque does not move its elements as it
// grows at the end. The world comes last so that it is destroyed first, while the objects it still
// refers to exist.
struct CrowdFloor::Bullet {
    btCollisionObject& Add(const Collider& collider, int group, int meets) {
        const Shape shape = collider.WorldShape();
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(&boxes.emplace_back(ToBullet(shape.halfSize)));
        object.getWorldTransform().setOrigin(ToBullet(shape.center));
        world.addCollisionObject(&object, group, meets);
        return object;
    }

    std::deque<btBoxShape> boxes;
    std::deque<btCollisionObject> objects;
    std::vector<btCollisionObject*> agents;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

CrowdFloor::CrowdFloor() : detour_(std::make_unique<Detour>()), bullet_(std::make_unique<Bullet>()) {
    const std::vector<Handle<AIData>>& monsters = AIManager::Instance->AIList;
    // The grid of neighbours drops agents unless there are spare slots.
    if (!detour_->crowd.init(2 * monsters.size(), kUsualRadius, &detour_->mesh->Detour())) {
        throw std::runtime_error("the floor's crowd cannot be made");
    }
    for (const auto& [id, ore] : OreManager::Instance->oreDic) {
        bullet_->Add(ore.oreGo->Require<BoxCollider>(), kOreGroup, kAgentGroup);
    }
    // One loop fills both sides, which keeps their slots equal.
    for (const Handle<AIData>& monster : monsters) {
        detour_->Add(*monster->agent);
        bullet_->agents.push_back(&bullet_->Add(*monster->trigger, kAgentGroup, kOreGroup));
    }
}

CrowdFloor::~CrowdFloor() = default;

CrowdFloor::Places CrowdFloor::PlacesNow() {
    Places places;
    for (const Handle<AIData>& monster : AIManager::Instance->AIList) places.push_back(monster->Position());
    return places;
}

// Asks for the velocity that would cover the way to the noted place in one frame, capped at the
// agent's top speed. Were kFrame 0.02 s, a place 0.1 away would ask for a speed of 5. Fewer places
// than agents makes at() throw.
void CrowdFloor::Follow(const Places& places) {
    for (size_t slot = 0; slot < detour_->agents.size(); ++slot) {
        const dtCrowdAgent& agent = *detour_->agents[slot];
        const Vec3 way = places.at(slot) - Vec3(agent.npos[0], agent.npos[1], agent.npos[2]);
        const Vec3 velocity = ClampLength(way / static_cast<float>(BenchGame::kFrame), agent.params.maxSpeed);
        detour_->crowd.requestMoveVelocity(slot, &velocity.x);
    }
}

void CrowdFloor::StepCrowd() {
    detour_->crowd.update(BenchGame::kFrame, nullptr);
}

// Moves each agent's box in x and z and keeps the height it got in Add. Bullet sees the move only
// after updateSingleAabb, so that must come before the pairs are computed. The pass stops at
// overlapping bounding boxes and works out no contacts.
void CrowdFloor::FindOverlaps() {
    for (size_t slot = 0; slot < bullet_->agents.size(); ++slot) {
        btCollisionObject& object = *bullet_->agents[slot];
        btVector3& origin = object.getWorldTransform().getOrigin();
        origin.setX(detour_->agents[slot]->npos[0]);
        origin.setZ(detour_->agents[slot]->npos[2]);
        bullet_->world.updateSingleAabb(&object);
    }
    bullet_->world.computeOverlappingPairs();
}
