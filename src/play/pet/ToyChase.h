#pragma once

namespace wyldra {

class PetEatController;

/// The steps of the states "FindAndMoveToToy" and "AttackToy".
namespace ToyChase {
/// Runs after the toy, and starts the game that suits its kind once it is in reach. A ball is chased until it
/// goes.
void Chase(PetEatController& pet);
void Maul(PetEatController& pet);
}  // namespace ToyChase

}  // namespace wyldra
