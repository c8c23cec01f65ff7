/*
 * Hangs a fresh copy of a food or toy from the given camera and removes an item of the other kind,
 * so that the two do not share the hand. Terrain mode overrides the held position and, for food,
 * the forward force.
 */
#include "play/items/Hand.h"

#include "play/PlayNames.h"
#include "play/camera/SwitchCamera.h"
#include "play/items/FeedingSwipe.h"
#include "play/panels/TutorialPlayWithPet.h"

namespace wyldra {
namespace {

constexpr float kHeldMarmaladeY = -0.28f;
constexpr float kTerrainFoodForceInZ = 110;

bool IsMarmalade(std::string_view name) { return name == "Marmalade - yellow" || name == "Marmalade - pink"; }

}  // namespace

void Hand::HoldFood(const Template& food, GameObject& camera) {
  GameObject& held = Instantiate(food, camera);
  if (SwitchCamera::IsTerrainMode()) {
    held.localPosition = IsMarmalade(food.name) ? WithY(kHeldPosition, kHeldMarmaladeY) : kHeldPosition;
    // ForceOf divides this by the swipe's seconds, so a swipe of 0.25 seconds throws with 440.
    held.Get<FeedingSwipe>()->throwForceInZ = kTerrainFoodForceInZ;
  }
  Destroy(FindByTag(PlayTag::kToy));
}

void Hand::HoldToy(const Template& toy, GameObject& camera) {
  GameObject& held = Instantiate(toy, camera);
  if (SwitchCamera::IsTerrainMode()) held.localPosition = kHeldPosition;
  // Matched on part of the name, so additions to it do no harm.
  if (IsMonsterToy(held)) held.localScale = Vec3(kHeldMonsterScale);
  Destroy(FindByTag(PlayTag::kFood));
}

void Hand::TeachSwipe() {
  if (TutorialPlayWithPet::IsDone()) return;
  TutorialPlayWithPet& tutorial = FindByType<TutorialPlayWithPet>();
  tutorial.CloseTutSpawnFood();
  tutorial.OpenTutSwipeFoodToy();
}

}  // namespace wyldra
