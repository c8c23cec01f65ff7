#pragma once

#include "catching/pets/WildPetBody.h"

namespace wyldra {

/// Wanders a wild pet that has no navigation agent: it waits, walks straight on, turns, and begins again.
class AIPetController : public Component, public WildPetBody {
 public:
  /// Units and degrees per second.
  float moveSpeed = 3;
  float rotSpeed = 100;

  Routine Wander();

  void Update() override;

 private:
  void Turn(float degreesPerSecond) const;

  bool isWandering = false;
  bool isRotatingLeft = false, isRotatingRight = false;
  bool isWalking = false;
};

}  // namespace wyldra
