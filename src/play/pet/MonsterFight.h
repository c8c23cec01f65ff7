#pragma once

namespace wyldra {

class PetEatController;

/// The steps of a pet's dance with a monster toy. Each lasts its time, and then a draw picks the next. With
/// the monster gone the dance goes on until a draw leads to the chase, which sends the pet back.
namespace MonsterFight {
void Attack(PetEatController& pet);
void RunAway(PetEatController& pet);
void MoveBack(PetEatController& pet);
void Observe(PetEatController& pet);
void MoveToLeft(PetEatController& pet);
void MoveToRight(PetEatController& pet);
}  // namespace MonsterFight

}  // namespace wyldra
