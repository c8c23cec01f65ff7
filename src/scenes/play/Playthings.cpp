#include "scenes/play/Playthings.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/items/Items.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "play/items/FeedingSwipe.h"
#include "play/items/Hand.h"
#include "play/items/ScaleFood.h"
#include "play/items/ScaleToy.h"
#include "play/items/ToySwipe.h"
#include "play/items/pickers/SpawnToy.h"
#include "play/toys/BallonControl.h"
#include "play/toys/BallonRandomMaterial.h"
#include "play/toys/CheckingGoal.h"
#include "play/toys/DestroyBall.h"
#include "play/toys/KickableBall.h"
#include "play/toys/MonsterToyController.h"
#include "scenes/common/Sound.h"
#include "scenes/play/Layout.h"
#include "scenes/play/PlayGround.h"
#include "scenes/play/PlayPets.h"
#include "scenes/play/staging/ItemPose.h"

namespace wyldra::scenes {
namespace {

constexpr const char* kFoodNames[] = {
    "Apple",         "Marmalade - yellow", "Marmalade - pink", "Bread", "Small Bread", "Big Bread",
    "Special Bread", "Power Bread",        "Speed Bread",      "Milk",  "Special Milk"};

/// How a body answers the fixed forces of a throw. The strong drag keeps the range in step with the length of
/// the swipe, where it would otherwise grow with its square.
struct Flight {
  /// Of the launch, above the horizon.
  float elevationDegrees;
  float mass;
  float drag;
  float gravityScale;
};
constexpr Flight kToss{.elevationDegrees = 20, .mass = 8.4f, .drag = 2.4f, .gravityScale = 1.3f};
/// Its own lift all but cancels its weight: it sinks about half a unit a second, and a pet's push lifts it as
/// much.
constexpr Flight kFloat{.elevationDegrees = 16, .mass = 0.04f, .drag = 1.8f, .gravityScale = 0.315f};

/// Terrain mode takes this to be an apple's scale, so all foods have it.
constexpr float kFoodScale = 0.4f;
/// World sizes in hand. Four units away a toy is seven times as large, and a food half that.
constexpr float kFoodSize = 0.125f;
constexpr float kTeddySize = 0.125f;
constexpr float kBalloonSize = 0.11f;
constexpr float kMonsterSize = 0.1f;
/// The ball on which an item that stands on its base lands, as a share of its size.
constexpr float kFootRadius = 0.1f;
/// Of the model's middle in hand, as a share of its size, so that it clears the bottom of the screen.
constexpr float kHeldLift = 0.4f;

struct Item {
  Ref<MeshRenderer> renderer;
  SphereCollider& solid;
  Rigidbody& body;
  ItemPose& pose;
};

/// Sets the object up as an item that stands on its base once it has been thrown.
Item MakeItem(GameObject& object, const char* tag, float scale, float size, const Flight& flight = kToss) {
  object.tag = tag;
  object.localPosition = Hand::kHeldPosition;
  object.localRotation = Euler(90 - flight.elevationDegrees - PlayLayout::kEyePitchDegrees, 0, 0);
  object.localScale = Vec3(scale);

  Rigidbody& body = object.Add<Rigidbody>();
  body.isKinematic = body.freezeRotation = true;
  body.mass = flight.mass;
  body.drag = flight.drag;
  body.gravityScale = flight.gravityScale;
  SphereCollider& solid = object.AddChild("Solid").Add<SphereCollider>();
  solid.radius = kFootRadius * size / scale;
  solid.friction = 1.5f;

  ItemPose& pose = object.Add<ItemPose>();
  pose.model = object.AddChild("Model");
  pose.model->localScale = Vec3(size / scale);
  pose.liftInHand = kHeldLift;
  pose.liftThrown = 0.5f - kFootRadius;
  pose.model->Add<BlobShadow>().groundHeight = 0;
  return {art::AddItemModel(pose.model, object.name), solid, body, pose};
}

Item MakeToy(GameObject& object, float size, const Flight& flight = kToss) {
  const Item toy = MakeItem(object, PlayTag::kToy, size, size, flight);
  object.Add<ToySwipe>();
  object.Add<ScaleToy>();
  return toy;
}

void MakeRound(const Item& toy) {
  toy.solid.radius = 0.5f;
  toy.pose.liftThrown = 0;
}

void BuildFood(GameObject& object) {
  MakeItem(object, PlayTag::kFood, kFoodScale, kFoodSize);
  FeedingSwipe& swipe = object.Add<FeedingSwipe>();
  swipe.foodSwipeSource = AddSound(object);
  swipe.foodSwipeSound = art::Sound(art::Sfx::Throw);
  object.Add<ScaleFood>();
}

void BuildTeddy(GameObject& object) {
  MakeToy(object, kTeddySize).solid.Object().tag = PlayTag::kToyToAttack;
}

void BuildBalloon(GameObject& object) {
  const Item balloon = MakeToy(object, kBalloonSize, kFloat);
  MakeRound(balloon);
  balloon.solid.radius = 0.4f;
  balloon.solid.friction = 0;
  balloon.pose.liftInHand = 1;
  balloon.pose.liftThrown = 0.4f;  // Or the head of a tall pet would hide it.
  object.Add<BallonControl>();
  BallonRandomMaterial& colour = object.Add<BallonRandomMaterial>();
  colour.meshRenderer = balloon.renderer;
  colour.randomMaterial = art::BalloonMaterials();
  colour.vfxBallon = BalloonPops();
}

Template Ball(const char* name, float size) {
  return {name, [size](GameObject& object) {
            const Item ball = MakeToy(object, size);
            MakeRound(ball);
            ball.solid.bounciness = 0.6f;
            ball.solid.friction = 0.6f;
            ball.body.freezeRotation = false;
            ball.body.angularDrag = 1;
            ball.pose.facing = ItemPose::Facing::Rolling;
            object.Add<DestroyBall>();
            object.Add<CheckingGoal>();
            object.Add<KickableBall>();
          }};
}

void BuildMonster(GameObject& object) {
  const Item monster = MakeItem(object, PlayTag::kToy, Hand::kHeldMonsterScale, kMonsterSize);
  monster.pose.facing = ItemPose::Facing::Ahead;
  monster.pose.liftInHand -= 0.5f;  // A monster's origin is at its feet.
  monster.pose.liftThrown = 0;
  object.Add<ToySwipe>();
  MonsterToyController& controller = object.Add<MonsterToyController>();
  controller.radios = PlayLayout::kWanderRadius;
  controller.SetEnabled(false);
}

}  // namespace

std::vector<Template> Foods() {
  std::vector<Template> foods;
  for (const char* name : kFoodNames) foods.push_back({name, BuildFood});
  return foods;
}

std::vector<Template> Toys() {
  std::vector<Template> toys{{kBalloon, BuildBalloon},
                             {kTeddyBear, BuildTeddy},
                             Ball("Baseball", 0.07f),
                             Ball("Beachball", 0.095f),
                             Ball("Table Tennis", 0.06f)};
  for (const std::string_view name : nameMonster) toys.push_back({std::string(name), BuildMonster});
  toys.insert(toys.begin() + SpawnToy::kGoalPosition, Goal());
  return toys;
}

}  // namespace wyldra::scenes
