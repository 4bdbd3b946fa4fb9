#include "dungeon/props/PropBase.h"

#include "assets/ResLoaderManager.h"
#include "data/config/ConfigManager.h"
#include "dungeon/state/Dunegno.h"
#include "dungeon/state/PropManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float kFlightStep = 0.2f;  // units in a fixed step, and how near it must come
constexpr float kCatchHeight = 1;    // above the target's feet
constexpr float kTurnRate = 5;       // times the remaining angle, a second
constexpr float kScatterExtra = 0.1f;

}  // namespace

/// Steps a pickup that is on its way, so that those that lie still take no part in the frame.
class PropBase::Flight : public Component {
    void FixedUpdate() override { Object().Require<PropBase>().FlyOneStep(); }
};

void PropBase::Describe(Fields& fields) {
    int kind = PropType();
    fields("kind", kind);
    SetPropType(kind);
    fields("IsCanPickUp", isCanPickUp_);
}

void PropBase::PropMove(SceneObject& target) {
    _target = target;
    if (!flight_) flight_ = Object().Add<Flight>();
}

void PropBase::FlyOneStep() {
    if (!_target) return;
    SceneObject& object = Object();
    const Vec3 from = object.Position();
    const Vec3 goal = _target->Position() + kUp * kCatchHeight;
    const Vec3 to = MoveTowards(from, goal, kFlightStep);
    object.SetPosition(to);

    const Vec3 towards = _target->Position() - from;
    const float sign = glm::cross(object.Forward(), towards).y >= 0 ? 1 : -1;
    const float turn = sign * AngleBetween(object.Forward(), towards) * Time::Delta() * kTurnRate;
    object.SetRotation(AngleAxis(turn, object.Up()) * object.Rotation());

    if (glm::distance(to, goal) <= kFlightStep) BeCaught();
}

void PropBase::BeCaught() {
    if (!Dunegno::OfScene) return;
    PropManager::Instance().PickUpProp(PropType(), this);
    _target = nullptr;
    PropManager::Instance().RemoveProp(this);
    Object().Destroy();
}

SceneObject* DropPickup(int itemId, const Vec3& position) {
    if (!Dunegno::OfScene) return nullptr;
    const std::string& model = ConfigManager::Tab().ItemConfig[itemId].ItemModel;
    SceneObject& object = Instantiate(LoadAsset<Template>(model), position);
    PropBase* pickup = object.Get<PropBase>();
    if (pickup) {
        pickup->SetIsCanPickUp(true);
        // The magnet may scan before it starts.
        pickup->SetPosition(position);
    }
    PropManager::Instance().CreateMapProp(pickup);
    return &object;
}

Vec3 ScatterAround(const Vec3& centre, float reach) {
    const float x = Random().Range(-reach, reach + kScatterExtra);
    const float z = Random().Range(-reach, reach + kScatterExtra);
    return centre + Vec3(x, 0, z);
}
