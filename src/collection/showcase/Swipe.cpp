/*
 * Changes the pet as soon as a moving touch is more than swipeRage from where it began, without
 * waiting for the finger to lift. The gesture then stays used up until a touch ends.
 */
#include "collection/showcase/Swipe.h"

#include "collection/showcase/PetSelection.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace wyldra {

void Swipe::Start() { petSelection = FindOn<PetSelection>(kPetGroup); }

void Swipe::Update() {
  if (const auto began = Input::FirstTouchIn(TouchPhase::Began)) startTouchPosition = began->position;
  const auto moved = Input::FirstTouchIn(TouchPhase::Moved);
  if (moved && !stopTouch && !Ui::IsTouchOnUi()) Follow(moved->position - startTouchPosition);
  if (Input::FirstTouchIn(TouchPhase::Ended)) stopTouch = false;
}

void Swipe::Follow(Vec2 way) {
  // Going too far up or down uses up the gesture too, so a later sideways drift changes nothing.
  stopTouch = std::abs(way.x) > swipeRage || std::abs(way.y) > swipeRage;
  if (way.x < -swipeRage) petSelection->ChangeNextPet();
  if (way.x > swipeRage) petSelection->ChangePreviousPet();
}

}  // namespace wyldra
