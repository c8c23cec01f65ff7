#include "play/toys/CheckingGoal.h"

#include "platform/physics/Collider.h"
#include "play/PlayNames.h"
#include "play/pet/FloatingText.h"
#include "play/toys/GoalVFX.h"

namespace wyldra {

void CheckingGoal::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != PlayTag::kGoalMouth) return;
  // Looked up only now, since the pet can be switched while the ball is in hand.
  if (const auto floatingText = FindOnPet<FloatingText>()) floatingText->GoalFloating();
  FindOn<GoalVFX>(PlayObject::kFireworks)->PlayVFXGoal();
}

}  // namespace wyldra
