#pragma once

#include <vector>

#include "play/Steering.h"

namespace wyldra {

class PetEatController;

/// What a pet does when it is left alone: spells of idling, walking, running, surprise and sleep in a
/// shuffled order, about 50 seconds in all.
class LivePlan {
 public:
  void CreatePointMove(Vec3 comeInPoint, float radius);
  /// Draws new lengths and a new order. The position in the plan is kept.
  void CreateAnimationLive();
  void Advance();
  /// The step of the state "Live".
  void Live(PetEatController& pet);

 private:
  struct Spell {
    void (PetEatController::*clip)();
    /// Hundredths of a round.
    int weight;
    bool staysPut;
  };

  void BeginNextSpell(PetEatController& pet);

  std::vector<Spell> listAmination;
  std::size_t currentLiveAminationPositionl = 0;
  WanderRound wander;
};

}  // namespace wyldra
