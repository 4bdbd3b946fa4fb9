/*
 * Places colliders by name and checks what a trigger reports about them and what casts and overlap
 * queries find. The trigger's callbacks append short texts to a shared list. Step() runs a frame
 * and empties that list, so an expectation covers what happened since the previous step. Setup
 * that would leave events behind is therefore followed by a Step() whose result is ignored. The
 * query tests use no callbacks and ask straight after placing the objects.
 */
#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CollisionTest : public WorldTest {
protected:
    /// An object with one collider, named and tagged `name`.
    Collider& Place(const std::string& name, const Vec3& position, const std::string& collider) {
        SceneObject& object = Spawn("{" + collider + "}");
        object.SetName(name);
        object.SetTag(name);
        object.SetPosition(position);
        return object.Require<Collider>();
    }

    Collider::Callback Note(const std::string& what) {
        // The text is captured by value because the callback is called long after Note() has
        // returned.
        return [this, what](Collider& other) { events.push_back(what + " " + other.Object().Name()); };
    }

    Collider& PlaceZone(const std::string& fields = R"("size": 2)") {
        // The fields follow a comma, so they must not be empty.
        Collider& zone = Place("Zone", Vec3(0), R"("BoxCollider": {"isTrigger": true, )" + fields + "}");
        zone.WhenEntered(zone, Note("enter"));
        zone.WhenLeft(zone, Note("leave"));
        return zone;
    }

    std::vector<std::string> Step() {
        RunFrames();
        // The exchange hands over the list and leaves an empty one for the next frame.
        return std::exchange(events, {});
    }

    const std::string ball = R"("SphereCollider": {"radius": 0.1})";
    std::vector<std::string> events;
};

TEST_F(CollisionTest, TriggerReportsEntryStayAndExitForTheLayersItMeets) {
    Collider& zone = PlaceZone(R"("size": 2, "meets": ["Default", "Ghosts"])");
    zone.WhileInside(zone, "Ghost", Note("stay"));
    Collider& ghost =
        Place("Ghost", {0.9, 0, 0}, R"("CapsuleCollider": {"isTrigger": true, "layer": "Ghosts"})");
    Place("Ball", {-0.9, 0, 0}, ball);
    // Sits in the middle of the zone but on a layer that the zone does not meet, so it goes
    // unreported until its layer changes.
    Collider& stranger = Place("Stranger", Vec3(0), R"("BoxCollider": {"layer": "Other"})");

    // Entry and stay come in the same frame. The ball gets no "stay" because that callback asks
    // for the tag "Ghost".
    EXPECT_THAT(Step(), ElementsAre("enter Ghost", "stay Ghost", "enter Ball"));
    EXPECT_THAT(Step(), ElementsAre("stay Ghost"));
    ghost.Object().SetPosition({3, 0, 0});
    stranger.SetLayer("Ghosts");
    EXPECT_THAT(Step(), ElementsAre("leave Ghost", "enter Stranger"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CollisionTest, SwitchingEitherSideOffAndOnReportsANewEntryUnlessThePairIsIgnored) {
    Collider& zone = PlaceZone();
    Collider& visitor = Place("Ball", Vec3(0), ball);
    Step();
    for (Collider* collider : {&zone, &visitor}) {
        collider->SetEnabled(false);
        // No frame runs between off and on, yet the pair must count as newly met.
        collider->SetEnabled(true);
        EXPECT_THAT(Step(), ElementsAre("enter Ball"));
    }
    zone.SetEnabled(false);
    // Set while the zone is off, so that switching it on would otherwise report the ball again.
    visitor.Ignore(zone);
    zone.SetEnabled(true);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CollisionTest, ColliderFollowsScaleRotationAndSize) {
    auto& zone = static_cast<BoxCollider&>(PlaceZone());
    SceneObject& parent = SceneObject::Create();
    zone.Object().SetParent(&parent);
    // The crate's nearest corner is at 2.8 on both axes, outside the zone's half size of 1.
    Place("Crate", {3.3, 0, 3.3}, R"("BoxCollider": {})");
    EXPECT_THAT(Step(), IsEmpty());
    // Scaling by 3 moves the zone's faces out to 3, past the corner at 2.8.
    parent.SetLocalScale(Vec3(3));
    EXPECT_THAT(Step(), ElementsAre("enter Crate"));
    // Turned by 45 degrees, the zone shows the crate a flat face at distance 3, while the crate's
    // corner is 2.8 * 1.41 = 3.96 away.
    parent.SetRotation(FromEuler({0, 45, 0}));
    EXPECT_THAT(Step(), ElementsAre("leave Crate"));
    // A depth of 3 under the scale of 3 reaches 4.5 towards the crate, beyond 3.96.
    zone.SetSize({1, 1, 3});
    EXPECT_THAT(Step(), ElementsAre("enter Crate"));
}

TEST_F(CollisionTest, FastMoversAreSeenOnTheirWayButJumpsAreNot) {
    Collider& zone = PlaceZone(R"("size": [2, 2, 0.1])");
    SceneObject& bullet = Place("Bullet", {0, 0, -0.4}, ball).Object();
    Step();
    // Start and end both lie clear of the zone, which is 0.1 thick, so an overlap test at the end
    // of the move would miss the bullet.
    bullet.SetPosition({0, 0, 0.4});
    EXPECT_THAT(Step(), ElementsAre("enter Bullet"));
    EXPECT_THAT(Step(), ElementsAre("leave Bullet"));
    // This time the zone moves and sweeps over the resting bullet.
    zone.Object().SetPosition({0, 0, 5});
    EXPECT_THAT(Step(), ElementsAre("enter Bullet"));
    Step();
    // The path leads through the zone at 5, but nearly 40 units in one frame count as a jump, and
    // nothing between is reported.
    bullet.SetPosition({0, 0, 40});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CollisionTest, CallbacksMayDestroyWhatIsStillToBeReported) {
    Collider& zone = PlaceZone();
    Place("First", Vec3(0), ball);
    // A handle is kept instead of a reference because the object is destroyed during the test.
    const Handle<SceneObject> second = Place("Second", Vec3(0), ball).Object();
    Place("Third", Vec3(0), ball);
    Place("Fourth", Vec3(0), ball);
    zone.WhenEntered(zone, "First", [&](Collider&) { second->DestroyNow(); });
    zone.WhenEntered(zone, "Third", [&](Collider&) { zone.Object().DestroyNow(); });

    // Reports follow the order of placing. Second is gone before its turn, and Fourth loses the
    // zone that would have reported it. Third is still noted because the noting callback was
    // registered ahead of the destroying one.
    EXPECT_THAT(Step(), ElementsAre("enter First", "enter Third"));
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_EQ(world.FailureCount(), 0);
}

TEST_F(CollisionTest, CastsGiveDistancePointAndNormal) {
    Place("Floor", {0, -0.5, 0}, R"("BoxCollider": {"size": [200, 1, 200], "layer": "Floor"})");
    Place("Pillar", {10, 1, 0}, R"("CapsuleCollider": {})");
    Place("Crate", {20, 0.5, 0}, R"("BoxCollider": {})");
    // Distance is how far the sphere's centre travels: from height 4 with radius 0.5 to the floor
    // makes 3.5. The direction need not have length 1. In the sixth case the centre is 0.3 beside
    // the crate's edge at 20.5, so it stops 0.4 above it, at 1.4: distance 5 - 1.4 = 3.6 and
    // normal (0.3, 0.4) / 0.5.
    const struct {
        Vec3 origin, direction;
        float radius;
        std::string name;
        float distance;
        Vec3 point, normal;
    } cases[] = {
        {{60, 4, 70}, {3, -4, 0}, 0, "Floor", 5, {63, 0, 70}, kUp},
        {{60, 4, 70}, -kUp, 0.5, "Floor", 3.5, {60, 0, 70}, kUp},
        {{0, 1, 0}, kRight, 0.25, "Pillar", 9.25, {9.5, 1, 0}, -kRight},
        {{10, 5, 0}, -kUp, 0, "Pillar", 3, {10, 2, 0}, kUp},
        {{15, 0.5, 0}, kRight, 0, "Crate", 4.5, {19.5, 0.5, 0}, -kRight},
        {{20.8, 5, 0}, -kUp, 0.5, "Crate", 3.6, {20.5, 1, 0}, {0.6, 0.8, 0}},
        {{10, 1, 0}, -kUp, 0, "Floor", 1, {10, 0, 0}, kUp},  // from inside the pillar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.name, c.distance));
        const auto hit = Physics::SphereCast(c.origin, c.radius, c.direction, 50);
        // Stops here on a miss, because the lines below read the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Object().Name(), c.name);
        EXPECT_NEAR(hit->distance, c.distance, 0.01);
        EXPECT_THAT(hit->point, IsNear(c.point, 0.01));
        EXPECT_THAT(hit->normal, IsNear(c.normal, 0.01));
    }
}

TEST_F(CollisionTest, QuestionsKeepToTheirLayersKindAndLength) {
    Collider& far = Place("Far", {9, 0, 0}, R"("BoxCollider": {"layer": "Wall"})");
    Collider& near = Place("Near", {6, 0, 0}, ball);
    Collider& mist = Place("Mist", {3, 0, 0}, R"("BoxCollider": {"isTrigger": true})");

    const auto hits = Physics::SphereCastAll(Vec3(0), 0.2f, kRight, 20, {}, Include::TriggersToo);
    // Hits come sorted by distance, the reverse of the order in which the objects were placed.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), &mist);
    EXPECT_EQ(hits[2].collider.Get(), &far);
    // Without TriggersToo the mist is passed over, so the ball behind it is hit.
    EXPECT_EQ(Physics::Raycast(Vec3(0), kRight, 20)->collider.Get(), &near);
    EXPECT_EQ(Physics::Raycast(Vec3(0), kRight, 20, {"Wall"})->collider.Get(), &far);
    // The ball begins at 5.9, beyond the end of the ray.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), kRight, 5));
    EXPECT_THAT(Physics::Overlapping(Shape::Sphere({6, 0, 0}, 3)), ElementsAre(&far, &near));
    near.Object().SetActive(false);
    // The box reaches from 4 to 8 and ends before the far crate at 8.5, while the ball inside it
    // is inactive.
    EXPECT_THAT(Physics::Overlapping(Shape::Box({6, 0, 0}, Vec3(4))), IsEmpty());
}

}  // namespace
