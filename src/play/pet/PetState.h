/*
 * Holds the keys by which PetEatController finds a state's step and its rule for the buttons. They
 * are compared by their text, so each must be unique and have a row in the table of RuleOf; in a
 * state without a row the pet takes no steps.
 */
#pragma once

namespace wyldra {

/// The names of the states of PetEatController.
namespace PetState {
inline constexpr char kMoveToPlayerStart[] = "MoveToPlayerStart";
// Has the same step as MoveToPlayerStart, but on entering it the pet answers the bell instead of
// speaking by its health and experience.
inline constexpr char kMoveToPlayerByBell[] = "MoveToPlayerByBell";
inline constexpr char kWatingEat[] = "WatingEat";
inline constexpr char kLive[] = "Live";
inline constexpr char kFindAndMoveToFood[] = "FindAndMoveToFood";
inline constexpr char kEatFood[] = "EatFood";
inline constexpr char kFindAndMoveToToy[] = "FindAndMoveToToy";
inline constexpr char kAttackToy[] = "AttackToy";
inline constexpr char kAttackToyBalloon[] = "AttackToyBalloon";
inline constexpr char kWatingToyBalloon[] = "WatingToyBalloon";
inline constexpr char kAttackMonter[] = "AttackMonter";
inline constexpr char kRunAway[] = "RunAway";
inline constexpr char kMoveBack[] = "MoveBack";
inline constexpr char kObserve[] = "Observe";
inline constexpr char kMoveToLeft[] = "MoveToLeft";
inline constexpr char kMoveToRight[] = "MoveToRight";
}  // namespace PetState

}  // namespace wyldra
