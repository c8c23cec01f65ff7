#pragma once

namespace wyldra {

class PetEatController;

/// A pet bats a balloon about until it pops. The count of pushes belongs to the pet, not to the balloon.
class BalloonGame {
 public:
  /// Draws how long the first balloon lasts.
  void Begin();
  /// The steps of the states "WatingToyBalloon" and "AttackToyBalloon". Both send the pet back when the
  /// balloon is gone, or the food and toy buttons would stay off.
  static void Wait(PetEatController& pet);
  void Push(PetEatController& pet);

 private:
  void StartCount(int fewest, int most);
  void Pop(PetEatController& pet);

  int attackBalloonCount = 0;
  int maxAttackBalloonCount = 5;
};

}  // namespace wyldra
