/*
 * Watches wild pets over simulated time, in three settings. One pet wanders in the catch scene,
 * one is built by hand without a navigation agent, and one patrols under a hand-made animator.
 * Their positions, rotations and clips are compared with the expected timings.
 */
#include <set>

#include "art/pets/Pets.h"
#include "catching/CatchFixture.h"
#include "catching/pets/AIPetController.h"
#include "catching/pets/PetAIWanderer.h"
#include "catching/pets/PetIdleState.h"
#include "platform/graphics/Screen.h"
#include "platform/navigation/NavMeshAgent.h"

namespace wyldra::test {
namespace {

using WildPetTest = CatchFixture;

TEST_F(WildPetTest, ATutorialPetStaysInViewNeverRunsAndWalksOnAfterItsNaps) {
  WalkUntilPetAppears(player);
  Catcher().timer = 1000;
  const PetAIWanderer& pet = player.Find<PetAIWanderer>();
  player.Wait(120);

  std::set<std::string> clips;
  float walked = 0;
  // Distance is summed frame by frame, so a pet that walks back and forth still adds to it.
  for (int frame = 0; frame < 3600; ++frame) {
    const Vec3 before = pet.Object().Position();
    player.Frame();
    walked += Distance(before, pet.Object().Position());
    clips.emplace(pet.anim->CurrentClip());
    ASSERT_NEAR(player.Where("Pet").at(0).point.x, Screen::kWidth / 2, 250);
  }
  // A set is sorted and ElementsAre is exact, so one frame of another clip, such as a run, fails
  // this.
  EXPECT_THAT(clips, testing::ElementsAre("Sleep", "Walk"));
  EXPECT_GT(walked, 5);

  HitPet(player);
  EXPECT_EQ(pet.anim->CurrentClip(), "Stand");
}

TEST_F(WildPetTest, WithoutAnAgentAPetWaitsWalksStraightOnAndTurns) {
  GameObject& pet = GameObject::Create("Stray");
  const art::DressedPet look = art::DressPet(pet, "Dog", "Common");
  AIPetController& controller = pet.Add<AIPetController>();
  controller.anim = look.animation;
  controller.bodyMesh = look.body;

  player.Wait(0.9f);
  EXPECT_EQ(pet.Position(), Vec3(0));
  player.WaitUntil([&] { return pet.Rotation() != kNoRotation; }, 5);
  // The wait above ends at the first change of rotation, so z is the length of the first straight
  // walk, about 3 or 6.
  EXPECT_THAT(pet.Position().z, testing::AnyOf(testing::FloatNear(3, 0.1f), testing::FloatNear(6, 0.1f)));
  player.Wait(1.5f);
  // Forward starts along z, so its z is the cosine of the turn. The arc cosine gives about 100
  // degrees for a turn to either side.
  EXPECT_NEAR(glm::degrees(std::acos(pet.Forward().z)), 100, 3);
}

TEST_F(WildPetTest, APatrollingPetRestsFiveSecondsAndWalksTen) {
  GameObject& route = GameObject::Create("Route");
  route.tag = "WayPoints";
  // The pet starts midway between the two points, so whichever it picks, x moves away from 0.
  for (const float x : {-5, 5}) route.AddChild("Point").localPosition = {x, 0, 8};
  GameObject& pet = GameObject::Create("Guard");
  pet.localPosition = {0, 0, 8};
  pet.Add<NavMeshAgent>();
  Animator& animator = pet.Add<Animator>();
  animator.states = {{.name = "Idle", .behaviour = std::make_shared<PetIdleState>()},
                     {.name = "Patrol", .behaviour = std::make_shared<PetPatrolState>()}};
  animator.transitions = {{.from = "Idle", .to = "Patrol", .flag = "isPatrolling"},
                          {.from = "Patrol", .to = "Idle", .flag = "isPatrolling", .value = false}};

  player.Wait(4.9f);
  EXPECT_EQ(pet.Position().x, 0);
  player.Wait(1);
  EXPECT_GT(std::abs(pet.Position().x), 1);
  // The waits add up to 15.3 seconds, just past 5 of rest and 10 of walking, so the pet should be
  // resting again.
  player.Wait(9.4f);
  const Vec3 rest = pet.Position();
  player.Wait(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_LT(Distance(pet.Position(), rest), 0.01f);
}

}  // namespace
}  // namespace wyldra::test
