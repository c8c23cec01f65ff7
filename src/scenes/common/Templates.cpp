/*
 * Makes templates, each a name with a function that dresses a new object. Nothing is built during
 * these calls: the work waits inside the lambdas, so what they capture must still be valid when a
 * template is used.
 */
#include "scenes/common/Templates.h"

#include "core/helpers/Lookup.h"
#include "core/popups/ButtonItemBonus.h"
#include "core/popups/itemRewardController.h"
#include "scenes/kit/Pieces.h"

namespace wyldra::scenes {

using namespace kit;

Template BonusRow(const std::string& icon) {
  // Captured by copy, since the parameter may refer to a temporary, such as the default "gift",
  // that is gone by then.
  return {"Reward", [icon](GameObject& object) {
            const RewardTile tile = DressRewardTile(object, icon);
            ButtonItemBonus& row = object.Add<ButtonItemBonus>();
            row.icon = tile.icon;
            row.quanlity = tile.amount;
          }};
}

Template ItemRewardRow() {
  return {"Reward", [](GameObject& object) {
            const RewardTile tile = DressRewardTile(object);
            itemRewardController& row = object.Add<itemRewardController>();
            row.itemRewardIcon = tile.icon;
            row.itemRewardAmountText = tile.amount;
            row.iconPet = Icon(object, "paw", At(Alignment::TopRight, {68, 68}, {4, 72}));
            // The same object as the paw icon, so switching imagePet shows or hides the paw.
            row.imagePet = row.iconPet->Object();
            row.imagePet->SetActive(false);
          }};
}

std::vector<Template> PetTemplates(const EquipPet& equip) {
  std::vector<Template> templates;
  for (const std::string_view species : art::kPetSpecies) {
    for (const std::string_view rarity : art::kPetRarities) {
      // Copies equip, but species and rarity stay views into the art tables. Three species with
      // four rarities would give 12 templates.
      templates.push_back({PetModelName(std::string(species), std::string(rarity)), [=](GameObject& pet) {
                             pet.tag = "Pet";
                             equip(pet, art::DressPet(pet, species, rarity), art::SizeOfPet(species));
                           }});
    }
  }
  return templates;
}

}  // namespace wyldra::scenes
