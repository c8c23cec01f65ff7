#pragma once

#include "support/Sandbox.h"

namespace wyldra::test {

/// In the order of their buttons.
enum class Tournament { Power, Speed };

/// Starts a new guest who owns four pets, and goes to the tournaments.
void ReachTournamentsWithATeam(Sandbox& sandbox);
/// From the hub.
void ReachTournaments(TestPlayer& player);
/// From the tournaments to a full team: the first three pets.
void PickTeam(TestPlayer& player, Tournament tournament);
void WaitForMatch(TestPlayer& player);
/// From the tournaments to a match that waits for the player's first pet.
void StartMatch(TestPlayer& player, Tournament tournament);
/// Sends the first pet that has not yet fought.
void SendPet(TestPlayer& player);

enum class Way { Left, Right, Up, Down };
void Flick(TestPlayer& player, Way way);
void Shoot(TestPlayer& player);

/// Half a second of an unhurried player, who does one thing in that time: sends a pet if the field waits for
/// one, or dodges a shot that has come half way, or tries a power shot and a shield once hurt, or else
/// shoots.
void PlayBeat(TestPlayer& player);
/// Plays beats until the match is over.
void PlayMatch(TestPlayer& player);
/// From the victory or defeat popup, over the road map, to the open reward popup.
void OpenReward(TestPlayer& player);

}  // namespace wyldra::test
