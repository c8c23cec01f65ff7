#pragma once

#include "support/Sandbox.h"

namespace wyldra::test {

/// Restarts the sandbox so that a new guest owns that many pets, each unlike its neighbours. The first is a
/// Common Fire Dog.
void StartWithPets(Sandbox& sandbox, int count);

// These start in the hub, and end once what they open or close has stopped moving.
void OpenStorage(TestPlayer& player);
void CloseStorage(TestPlayer& player);
/// From the storage.
void OpenPet(TestPlayer& player, int row);
/// From a pet's popup. A level-up and a transfer end with the bonus or the refusal on screen.
void NamePet(TestPlayer& player, std::string_view name);
/// Leaves the question open.
void AskToLevelUp(TestPlayer& player);
void AskToTransfer(TestPlayer& player);
/// From an open question.
void Decline(TestPlayer& player);
void LevelUpPet(TestPlayer& player);
void TransferPet(TestPlayer& player);
void CollectBonus(TestPlayer& player);

void OpenBag(TestPlayer& player);
/// From the bag.
void OpenItem(TestPlayer& player, std::string_view name);

}  // namespace wyldra::test
