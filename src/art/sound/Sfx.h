/*
 * Numbers the game's sounds and gives each the name under which it is saved. The enumerators carry
 * no explicit values, so their order is the link between the parts: the last one yields the count,
 * and each one's position is its index in the table of names. Adding, removing or moving a sound
 * therefore means the same change at the same place in both lists.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wyldra::art {

/// Every effect, spoken prompt and tune of the game.
enum class Sfx {
  // Interface
  Click,
  Coin,
  Reward,
  PopupOpen,
  PopupClose,
  Congratulation,
  // Catching, traps and play
  PetSpawn,
  RingSpawn,
  Throw,  // a ring, a trap or food
  PetCatch,
  CatchFailed,
  TrapSpawn,
  TrapActive,
  Bell,
  Eat,
  BalloonPop,
  // Battle
  Attack,
  OpponentAttack,
  Avoid,
  PowerShot,
  Hit,
  Shield,
  OpponentDown,
  Won,
  Lost,
  // The catch tutorial's voice
  PromptWalk,
  PromptThrowStronger,
  PromptRotatePhone,
  // Tunes: whole bars, so that each can loop
  HubMorning,
  HubWaltz,
  BattleMenu,
  Battle,
};

// Counting from zero, Battle is 31, so the count is 32. Battle has to stay last: a sound added
// after it would not be counted, and the check in SfxName would not ask for its name.
inline constexpr std::size_t kSfxCount = static_cast<std::size_t>(Sfx::Battle) + 1;

/// The sound's name, which is also its file's.
constexpr std::string_view SfxName(Sfx sfx) {
  // The names follow the enum's order exactly: Throw has the value 8 and "throw" is entry 8.
  constexpr auto kNames = std::to_array<std::string_view>({"click",
                                                           "coin",
                                                           "reward",
                                                           "popup-open",
                                                           "popup-close",
                                                           "congratulation",
                                                           "pet-spawn",
                                                           "ring-spawn",
                                                           "throw",
                                                           "pet-catch",
                                                           "catch-failed",
                                                           "trap-spawn",
                                                           "trap-active",
                                                           "bell",
                                                           "eat",
                                                           "balloon-pop",
                                                           "attack",
                                                           "opponent-attack",
                                                           "avoid",
                                                           "power-shot",
                                                           "hit",
                                                           "shield",
                                                           "opponent-down",
                                                           "won",
                                                           "lost",
                                                           "prompt-walk",
                                                           "prompt-throw-stronger",
                                                           "prompt-rotate-phone",
                                                           "hub-morning",
                                                           "hub-waltz",
                                                           "battle-menu",
                                                           "battle"});
  // Stops the build when a name is missing or left over. It compares the numbers of entries only,
  // so two swapped names would still compile and send sounds to each other's files.
  static_assert(kNames.size() == kSfxCount);
  // The views point at string literals, which live as long as the program, so the result outlasts
  // the local table. The index is not checked, so the argument must be one of the enumerators.
  return kNames[static_cast<std::size_t>(sfx)];
}

}  // namespace wyldra::art
