/*
 * Runs the physics through whole game frames and checks throws, bounces, resting contact, trigger
 * entries and ray queries. Box and Ball build objects from colliders, and Ball adds the Rigidbody
 * that makes an object move. Listener notes whom it met, in order. Frames last 1/60 s while
 * physics advances in steps of 0.02 s, so several tests watch what happens between or within
 * steps.
 */
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>

#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
  void OnTriggerEnter(Collider& other) override {
    // The name is copied, as the other object may be destroyed right after.
    met.push_back(other.Object().name);
    if (destroysOther) Destroy(other.Object());
  }
  std::vector<std::string> met;
  bool destroysOther = false;
};

class PhysicsTest : public testing::Test {
 protected:
  void Run(float seconds) {
    // Rounds to the nearest frame: a product that float error leaves just below a whole number
    // would otherwise lose one.
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) runtime.Frame(1.f / 60);
  }
  static GameObject& Box(std::string name, Vec3 position, Vec3 size, bool isTrigger = false) {
    GameObject& object = GameObject::Create(std::move(name));
    object.localPosition = position;
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.isTrigger = isTrigger;
    return object;
  }
  static GameObject& Ground() { return Box("ground", {0, -0.1f, 0}, {200, 0.2f, 200}); }
  static Rigidbody& Ball(Vec3 position, bool isTrigger = false) {
    GameObject& object = GameObject::Create("ball");
    object.localPosition = position;
    auto& sphere = object.Add<SphereCollider>();
    sphere.radius = 0.2f;
    sphere.isTrigger = isTrigger;
    return object.Add<Rigidbody>();
  }

  Runtime runtime;
};

TEST_F(PhysicsTest, AThrowFromTheHandPushesForOneStepInTheBodysOwnAxes) {
  GameObject& hand = GameObject::Create("hand");
  Rigidbody& body = Ball({0, 0, 1}, true);
  body.Object().SetParent(hand);
  body.isKinematic = true;
  body.mass = 2;
  hand.localRotation = Euler(0, 90, 0);
  // The body is kinematic, so this force must neither move it nor be saved up for the throw below.
  body.AddForce({0, 0, 1000});
  Run(0.5f);
  EXPECT_NEAR(Distance(body.Object().Position(), {1, 0, 0}), 0, 1e-5);

  body.isKinematic = false;
  // The hand has turned the body's own z axis to world x. The force acts for one step: 500 * 0.02
  // / 2 = 5 units a second, which over 1 s takes the body from x = 1 to 6.
  body.AddRelativeForce({0, 0, 500});
  body.Object().Detach();
  Run(1);
  EXPECT_NEAR(body.velocity.x, 500 * 0.02 / 2, 1e-3);
  EXPECT_NEAR(body.velocity.y, -9.81, 0.2);
  EXPECT_NEAR(body.velocity.z, 0, 1e-3);
  EXPECT_NEAR(body.Object().Position().x, 6, 0.15);

  // A new mass must not change the velocity the body already has.
  body.mass = 9999999;
  Run(0.1f);
  EXPECT_NEAR(body.velocity.x, 5, 1e-3);
}

TEST_F(PhysicsTest, MotionIsEvenFromFrameToFrameEvenWhileTheGameTurnsAndNudgesTheObject) {
  Rigidbody& body = Ball({0, 0, 0});
  body.useGravity = false;
  body.AddImpulse({6, 0, 0});
  Run(0.1f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = body.Object().localPosition.x;
    body.Object().localRotation = Euler(0, frame * 5.f, 0);
    body.Object().localPosition.z += 0.01f;
    Run(1.f / 60);
    // 6 units a second make 0.1 a frame. Some frames contain no physics step, so the shown
    // position has to be smoothed between steps, and the game's own turns and nudges must not
    // disturb that.
    ASSERT_NEAR(body.Object().localPosition.x - before, 0.1, 1e-3);
  }
  EXPECT_NEAR(body.Object().localPosition.z, 0.3, 1e-3);
}

TEST_F(PhysicsTest, AFastBallBouncesOffThinGroundAndComesToRest) {
  Ground();
  Rigidbody& body = Ball({0, 3, 0});
  body.Object().Get<Collider>()->bounciness = 0.5f;
  // At this speed the ball covers 0.8 in a step and could jump over ground that is 0.2 thick.
  body.velocity = {0, -40, 0};
  Run(0.2f);
  // It lands after 0.07 s at about 40.7, leaves at half of that, and gravity takes about 1.3 in
  // the remaining time.
  EXPECT_NEAR(body.velocity.y, 19, 1.5);
  Run(15);
  EXPECT_NEAR(body.Object().Position().y, 0.2, 0.01);
  EXPECT_NEAR(glm::length(body.velocity), 0, 0.01);
}

TEST_F(PhysicsTest, ALandedItemEntersOnceAndStaysOnTheGroundAsItGrowsAndGetsHeavy) {
  Ground();
  GameObject& item = Box("item", {0, 2, 0}, Vec3(0.4f));
  // The box's lower side is 0.5 - 0.2 = 0.3 above the object's origin, so the item rests at -0.3,
  // and at -0.6 once its scale is 2.
  item.Get<Collider>()->center = {0, 0.5f, 0};
  auto& body = item.Add<Rigidbody>();
  auto& sensor = item.AddChild("sensor").Add<SphereCollider>();
  sensor.isTrigger = true;
  sensor.center = {0, 0.5f, 0};
  auto& listener = item.Add<Listener>();
  Run(2);
  EXPECT_NEAR(item.Position().y, -0.3, 0.02);

  body.mass = 9999999;
  for (int frame = 1; frame <= 60; ++frame) {
    item.localScale = Vec3(1 + frame / 60.f);
    Run(1.f / 60);
  }
  Run(1);
  EXPECT_NEAR(item.Position().y, -0.6, 0.02);
  // One entry for the whole body, though it has two colliders and keeps growing while it lies
  // there.
  EXPECT_THAT(listener.met, ElementsAre("ground"));
}

TEST_F(PhysicsTest, AFastShotMeetsThinTriggersInTheOrderOfItsFlight) {
  // Created before the nearer trigger, so reporting in order of creation would give the wrong
  // result.
  auto& far = Box("far", {3, 0, 0}, {0.01f, 1, 1}, true).Add<Listener>();
  // Its lower edge is at 0.25 and the ball reaches up to 0.2, so the shot passes just beneath it.
  Box("beside", {2.5f, 0.75f, 0}, {0.01f, 1, 1}, true);
  Box("near", {2, 0, 0}, {0.01f, 1, 1}, true);
  Rigidbody& shot = Ball({0, 0, 0}, true);
  auto& listener = shot.Object().Add<Listener>();
  // 900 units a second are 18 a step, so both triggers are crossed within a single step.
  shot.AddImpulse({900, 0, 0});
  Run(0.2f);
  EXPECT_THAT(listener.met, ElementsAre("near", "far"));
  EXPECT_THAT(far.met, ElementsAre("ball"));
}

TEST_F(PhysicsTest, AShotThatIsDestroyedHearsOfThatEntryButOfNoLaterOne) {
  Box("shield", {2, 0, 0}, Vec3(0.2f), true).Add<Listener>().destroysOther = true;
  auto& pet = Box("pet", {3, 0, 0}, Vec3(0.2f), true).Add<Listener>();
  Rigidbody& shot = Ball({0, 0, 0}, true);
  struct Witness : Component {
    explicit Witness(int& count) : count(count) {}
    void OnTriggerEnter(Collider&) override { ++count; }
    // A reference to the test's own counter, because the component is gone with the shot by the
    // time the count is read.
    int& count;
  };
  int entries = 0;
  shot.Object().Add<Witness>(entries);
  shot.AddImpulse({900, 0, 0});
  Run(0.2f);
  EXPECT_EQ(entries, 1);
  // The shield destroyed the shot, so the pet behind it must not be told, although the same step
  // would have carried the shot through.
  EXPECT_THAT(pet.met, IsEmpty());
}

TEST_F(PhysicsTest, AnEntryNeedsABodyAndAnEnabledColliderAndComesAgainAfterLeaving) {
  auto& zone = Box("zone", {0, 0, 0}, Vec3(1), true).Add<Listener>();
  GameObject& pet = GameObject::Create("pet");
  auto& capsule = pet.Add<CapsuleCollider>();
  // A body far away, so that the world contains one but neither the zone nor the pet has it.
  Ball({50, 0, 0});
  Run(0.1f);
  capsule.SetEnabled(false);
  pet.Add<Rigidbody>().isKinematic = true;
  Run(0.1f);
  EXPECT_THAT(zone.met, IsEmpty());

  capsule.SetEnabled(true);
  // The zone reaches up to 0.5. At 1.4 the capsule still touches it, so there is no new entry; at
  // 1.6 it has left, and the return to 1.4 counts as the second.
  for (const float height : {0.f, 1.4f, 1.6f, 1.4f}) {
    pet.localPosition.y = height;
    Run(0.1f);
  }
  EXPECT_THAT(zone.met, ElementsAre("pet", "pet"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderWhereItIsNow) {
  Box("around", {0, 0, 0}, Vec3(1), true);
  Box("wall", {0, 0, 9}, Vec3(2));
  GameObject& trap = Box("trap", {1, 0, 4}, Vec3(1), true);
  // The ray starts inside the first box, which is not reported. The trap spans x from 0.5 to 1.5
  // and is missed too, which leaves the wall.
  EXPECT_EQ(Physics::Raycast({})->collider->Object().name, "wall");
  // The wall's near face is at z = 8, beyond the limit of 7.
  EXPECT_FALSE(Physics::Raycast({}, 7));

  // No frame runs between the change and the query, yet the trap's new size must count: it now
  // spans x from -1 to 3 and begins at z = 4 - 2 = 2.
  trap.localScale = Vec3(4);
  const auto hit = Physics::Raycast({});
  EXPECT_EQ(hit->collider->Object().name, "trap");
  EXPECT_NEAR(hit->point.z, 2, 0.02);
}

}  // namespace
}  // namespace wyldra
