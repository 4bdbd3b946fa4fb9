/*
 * Brings the avatar into the map, in the order FallInit, FallMap, BeginFall, Land. FallInit hangs
 * it without gravity above a start cell and stores the rigid body that the later steps need.
 * FallMap drops bombs and sets a timer for the fall. Land starts the run and hands the avatar over
 * to MoveController.
 */
#include "app/framework/EventMgr.h"
#include "assets/ResLoaderManager.h"
#include "dungeon/map/ChancePool.h"
#include "dungeon/map/MapCreate.h"
#include "dungeon/map/OreManager.h"
#include "dungeon/player/PlayerMove.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/view/FollowCamera.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

constexpr float kHoverHeight = 40;
constexpr float kMarkerHeight = 10;  // what the camera looks at while the avatar hovers

constexpr int kBombCount = 2;
constexpr float kBombScatter = 2;
constexpr float kBombDropTime = 1.5f;  // seconds
constexpr float kFallDelay = 2;        // seconds after the bombs

}  // namespace

void PlayerMove::FallInit() {
    SceneObject& marker = SceneObject::Create("CameraMarker");
    FollowCamera::Instance->target = marker;
    const Vec3 start = PickStartPlace();
    rig = Object().Require<RigidBody>();
    rig->useGravity = false;
    Object().SetPosition(start + kUp * kHoverHeight);
    marker.SetPosition(start + kUp * kMarkerHeight);
}

Vec3 PlayerMove::PickStartPlace() const {
    std::vector<ChancePoolItem<ObjectHandle>> starts;
    for (const auto& [id, cell] : OreManager::Instance->mapDic) {
        // Equal weights give each cell that allows a start the same chance.
        if (cell.data.CanBorn == 1) starts.push_back({cell.oreGo, 1});
    }
    // An empty handle, as when no cell allows a start, leads to the fallback below.
    if (const ObjectHandle ore = ChancePool(std::move(starts)).GetItem()) return ore->Position();
    Log::Error("The map has no ore to start above; starting at the floor's centre");
    return MapCreate::Instance->Grid->Position();
}

void PlayerMove::FallMap() {
    for (int i = 0; i < kBombCount; ++i) {
        const Vec3 place = Object().Position() + Random().InsideUnitSphere() * kBombScatter;
        SceneObject& bomb = Instantiate(LoadAsset<Template>("BoomItem"), place);
        Tween::MoveY(bomb, bomb, 0, kBombDropTime).WithEase(Ease::InQuad);
    }
    // The bombs take 1.5 s to reach height 0 and the fall begins after 2 s, so they are down half
    // a second before it.
    After(kFallDelay, [this] { BeginFall(); });
}

void PlayerMove::BeginFall() {
    FollowCamera::Instance->target = Object();
    rig->useGravity = true;
    isFall = true;
    // Land hangs on the fall clip, not on a collision with the ground.
    anim->Play(fall, this, [this] { Land(); });
}

void PlayerMove::Land() {
    if (!Dunegno::OfScene) return;
    anim->StopAll();
    isStart = true;
    isFall = false;
    EventMgr::SendEvent(EventEnum::DungenStartTimer);

    // Destroy takes effect only when the frame ends. As a trigger, the body pushes against nothing
    // until then.
    collider->isTrigger = true;
    rig->Destroy();
    collider->Destroy();

    // The controller moves to the landing place before the avatar becomes its child and drops its
    // own pose. It is switched on last, when both are in position.
    MoveController->SetPosition(Object().Position());
    MoveController->SetRotation(Object().Rotation());
    Object().SetParent(&MoveController->Child("Root/Meshes"), Keep::Local);
    Object().ResetLocalPose();
    MoveController->SetActive(true);
    PlayerInput->SetActive(true);
}
