/*
 * Carries an item from the hand to its end: a swipe becomes a force, Throw spends one item and
 * gives the pet its gains, and the item then lands, falls past the ground or is refused. Two flags
 * on each item keep these paths apart. hasLanded lets only the first ending bring the next item
 * into hand, and hasGainsToShow lets the gains be either shown or taken back, not both.
 */
#include "play/items/ItemSwipe.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "collection/BonusCanvasControl.h"
#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/text/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "play/items/ItemUsing.h"
#include "play/items/pickers/FoodAvailable.h"
#include "play/items/pickers/ToyAvailable.h"
#include "play/panels/HealthAndExpProccess.h"
#include "play/panels/TutorialPlayWithPet.h"
#include "play/pet/FloatingText.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr int kThrowsPerAdvert = 5;
/// How far below the pet a thrown item has fallen past the ground, which is thinner than this.
constexpr float kFallenDepth = 10;

/// The thrown items about, in the air or on the ground.
std::vector<Ref<ItemSwipe>> ThrownItems() {
  std::vector<Ref<ItemSwipe>> thrown;
  for (const char* tag : {PlayTag::kFood, PlayTag::kToy}) {
    for (const Ref<GameObject>& item : FindAllByTag(tag)) {
      if (IsInHand(item)) continue;
      if (const Ref<ItemSwipe> swipe = item->Get<ItemSwipe>()) thrown.push_back(swipe);
    }
  }
  return thrown;
}

}  // namespace

void ItemSwipe::Start() {
  petController = FindOnPet<PetEatController>();
  bonusCanvasControl = FindOn<BonusCanvasControl>(PlayObject::kBonusPopup);
}

std::optional<Stroke> ItemSwipe::PollSwipe() {
  const std::optional<Stroke> swipe = meter.Poll();
  if (!swipe || !swipe->IsThrow() || Ui::IsTouchOnUi() || bonusCanvasControl->popupIsOpen)
    return std::nullopt;
  return swipe;
}

int ItemSwipe::Remaining() { return Culture::ParseInt(ItemUsing::instance->quanlity).value_or(0); }

Vec3 ItemSwipe::ForceOf(const Stroke& swipe) const {
  // A quicker swipe throws harder: with a forward force of 10, half a second gives 20 and a
  // quarter gives 40.
  return {-throwForceInXandY * swipe.Direction(), throwForceInZ / swipe.seconds};
}

bool ItemSwipe::Throw(Vec3 force) {
  // The tag search finds this item too, so a size of 1 means that no other is about.
  if (Remaining() <= 0 || !IsInHand(Object()) || FindAllByTag(Object().tag).size() > 1) return false;
  // Asked last, because it changes the pet's figures; a refusal here leaves the item in hand and
  // the count untouched.
  if (!FindOn<HealthAndExpProccess>(kGameManager)->ChangeEXPAndHealth()) return false;
  hasGainsToShow = true;
  AutomaticAd::Count(GlobalControl::Instance->feedingAmount, kThrowsPerAdvert);

  // It may have been picked before the pet had appeared.
  if (!petController) petController = FindOnPet<PetEatController>();
  Rigidbody& body = Object().Get<Rigidbody>();
  body.isKinematic = false;
  body.AddRelativeForce(force);
  // From here on IsInHand is false, so the landing and falling checks begin to apply and a second
  // Throw is turned down.
  Object().Detach();

  ItemUsing::instance->SetQuanlity(std::to_string(Remaining() - 1));
  if (!TutorialPlayWithPet::IsDone()) FindByType<TutorialPlayWithPet>()->CloseTutSwipeFoodToy();
  // Only a pet enables the buttons again.
  if (FindByTag(PlayTag::kPet)) {
    FindByType<FoodAvailable>()->foodButtonPhysics->SetEnabled(false);
    FindByType<ToyAvailable>()->toyButtonPhysics->SetEnabled(false);
  }
  return true;
}

void ItemSwipe::OnTriggerEnter(Collider& other) {
  if (hasLanded || IsInHand(Object()) || other.Object().tag != PlayTag::kLanding) return;
  hasLanded = true;
  Land();
}

// Eaten, played with, missed, called away or cleared: whichever way it goes, the labels catch up.
void ItemSwipe::OnDestroy() { ShowGains(); }

void ItemSwipe::ShowGains() {
  // The flag is cleared as it is read, so the call from OnDestroy does nothing if the gains were
  // shown or taken back earlier.
  if (!std::exchange(hasGainsToShow, false)) return;
  if (const auto labels = FindOn<HealthAndExpProccess>(kGameManager)) labels->ShowGains();
}

void ItemSwipe::CheckFallen() {
  const Ref<GameObject> pet = FindByTag(PlayTag::kPet);
  // With the pet at y 0, an item at -10 or lower has fallen. Without a pet there is no height to
  // compare with, so the check waits.
  if (hasLanded || IsInHand(Object()) || !pet || Object().Position().y > pet->Position().y - kFallenDepth)
    return;
  hasLanded = true;
  Destroy(Object());
  HoldNext();
}

void ItemSwipe::Refuse() {
  // Gains that show already stand, and the item is then left alone too.
  if (!std::exchange(hasGainsToShow, false)) return;
  if (const auto labels = FindOn<HealthAndExpProccess>(kGameManager)) labels->TakeBackGains();
  // A toy's gains float up some time after its landing.
  if (const auto floatingText = FindOnPet<FloatingText>(); floatingText && hasLanded)
    floatingText->CancelFloating();
  Destroy(Object());
  CallPetBack();
  // Reads hasLanded last, since the floating text above needs its old value. An item refused in
  // the air is replaced here; one that had landed is not replaced twice.
  if (!std::exchange(hasLanded, true)) HoldNext();
}

bool ItemSwipe::AnyInFlight() {
  return std::ranges::any_of(ThrownItems(), [](const Ref<ItemSwipe>& item) { return !item->hasLanded; });
}

bool ItemSwipe::AnyGainsToShow() {
  return std::ranges::any_of(ThrownItems(), [](const Ref<ItemSwipe>& item) { return item->hasGainsToShow; });
}

}  // namespace wyldra
