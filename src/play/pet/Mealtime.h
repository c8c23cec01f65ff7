#pragma once

namespace wyldra {

class PetEatController;

/// The steps of the states "FindAndMoveToFood" and "EatFood".
namespace Mealtime {
void Approach(PetEatController& pet);
void Eat(PetEatController& pet);
}  // namespace Mealtime

}  // namespace wyldra
