/*
 * Sets which pets a new guest starts with, and works the storage, pet and bag screens by the names
 * of their controls. Nearly every step goes through TapAndSettle, so that it returns once the
 * screen is at rest and the next step can tap at once.
 */
#include "support/CollectionSteps.h"

#include <nlohmann/json.hpp>

#include "art/pets/Pets.h"

namespace wyldra::test {

namespace {

// The index picks one among controls of the same name, as OpenPet does with its row.
void TapAndSettle(TestPlayer& player, std::string_view control, int index = 0) {
  constexpr float kLongestMotionSeconds = 0.7f;
  player.Tap(control, index);
  player.Wait(kLongestMotionSeconds);
}

}  // namespace

void StartWithPets(Sandbox& sandbox, int count) {
  sandbox.EditWorld("starter.json", [count](nlohmann::json& starter) {
    starter["pets"] = nlohmann::json::array();
    for (int pet = 0; pet < count; ++pet) {
      const auto nth = [](const auto& names, int index) { return names[index % names.size()]; };
      // Pairs of species and rarity must repeat after this many pets at the latest, so each round
      // shifts the element by one. With 4 species and 3 rarities, pets 0 to 11 are round 0, and
      // pet 12 takes element 13 instead of 12, wrapped to the list.
      const int round = pet / (art::kPetSpecies.size() * art::kPetRarities.size());
      starter["pets"].push_back({{"species", nth(art::kPetSpecies, pet)},
                                 {"rarity", nth(art::kPetRarities, pet)},
                                 {"element", nth(art::kPetElements, pet + round)}});
    }
  });
}

void OpenStorage(TestPlayer& player) { TapAndSettle(player, "OpenPetStorageCanvas"); }

void CloseStorage(TestPlayer& player) { TapAndSettle(player, "ClosePetStorageCanvas"); }

void OpenPet(TestPlayer& player, int row) { TapAndSettle(player, "OpenPetInformationPopUp", row); }

void NamePet(TestPlayer& player, std::string_view name) {
  // The tap has to come first, since Type names no field.
  player.Tap("ChangeNameOfPet");
  player.Type(name);
  player.Wait(0.5f);
}

void AskToLevelUp(TestPlayer& player) { TapAndSettle(player, "ShowConfirmPetLevelUp"); }

void AskToTransfer(TestPlayer& player) { TapAndSettle(player, "ShowConfirmPetTranfer"); }

void Decline(TestPlayer& player) { TapAndSettle(player, "Cancell"); }

void LevelUpPet(TestPlayer& player) {
  // The question must be open and at rest before its OK can be tapped.
  AskToLevelUp(player);
  TapAndSettle(player, "OK");
}

void TransferPet(TestPlayer& player) {
  AskToTransfer(player);
  TapAndSettle(player, "OK");
}

void CollectBonus(TestPlayer& player) { TapAndSettle(player, "ClosePopUpBonus"); }

void OpenBag(TestPlayer& player) { TapAndSettle(player, "OpenInventoryCanvasInMain"); }

void OpenItem(TestPlayer& player, std::string_view name) { TapAndSettle(player, name); }

}  // namespace wyldra::test
