/*
 * Moves the pet by flags: Wander raises and lowers them on a timetable, while Update reads them
 * every frame to walk, turn and choose the clip. isWandering keeps Update from starting a second
 * round before the first has ended.
 */
#include "catching/pets/AIPetController.h"

#include "catching/requests/PetGenerateRepository.h"
#include "core/helpers/ElementLook.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

namespace wyldra {
namespace {

constexpr int kRightTurn = 1, kLeftTurn = 2;
constexpr int kLongestWaitSeconds = 3;
constexpr int kLongestWalkSeconds = 2;
constexpr float kPauseSeconds = 0.3f;
constexpr float kTurnSeconds = 1;

}  // namespace

void AIPetController::Update() {
  WearElementTexture(bodyMesh, bodyTexture, PetGenerateRepository::WildPet().element);
  if (!isWandering) {
    Loop(kStand);
    StartRoutine(Wander());
  }
  if (isRotatingRight) Turn(rotSpeed);
  if (isRotatingLeft) Turn(-rotSpeed);
  if (isWalking) {
    // Scaled by the frame time, so the pace doesn't depend on the frame rate: at 3 units per
    // second a frame of 0.02 seconds moves the pet 0.06.
    Object().SetPosition(Object().Position() + moveSpeed * Time::DeltaTime() * Object().Forward());
    Loop(kWalk);
  }
}

void AIPetController::Turn(float degreesPerSecond) const {
  Object().localRotation *= Euler(0, degreesPerSecond * Time::DeltaTime(), 0);
  Loop(kStand);
}

Routine AIPetController::Wander() {
  isWandering = true;
  // The side is drawn now but used only after the walk. The reference remembers which flag was
  // chosen, so the same one is lowered at the end.
  bool& isRotating = Random::Between(kRightTurn, kLeftTurn) == kRightTurn ? isRotatingRight : isRotatingLeft;
  const int waitSeconds = Random::Between(1, kLongestWaitSeconds);
  const int walkSeconds = Random::Between(1, kLongestWalkSeconds);
  co_await WaitForSeconds(waitSeconds);
  isWalking = true;
  co_await WaitForSeconds(walkSeconds);
  isWalking = false;
  co_await WaitForSeconds(kPauseSeconds);
  isRotating = true;
  co_await WaitForSeconds(kTurnSeconds);
  isRotating = isWandering = false;
}

}  // namespace wyldra
