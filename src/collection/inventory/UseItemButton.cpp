/*
 * Decides what using the shown item does, from the type, name and id that
 * ItemInformationManager::Open left behind, so an item must have been opened first. Food and play
 * items lead to the play scene, and catching items are sorted further by name.
 */
#include "collection/inventory/UseItemButton.h"

#include "catching/requests/UseIncenseRepository.h"
#include "collection/inventory/ItemInformationManager.h"
#include "core/records/Vocabulary.h"
#include "platform/ui/Text.h"
#include "startup/TransitionBetwenScenes.h"

namespace wyldra {

namespace {

constexpr std::string_view kIncenses[] = {"Incense", "Super Incense"};
constexpr std::string_view kTraps[] = {"Traps", "Super Traps", "Flash Traps"};

}  // namespace

// Must agree with UseItem: a type that is added here alone would lead to the play scene.
bool UseItemButton::HasUse() const {
  const std::string& type = itemInformationManager->itemType;
  return type == kItemTypeFood || type == kItemTypePlay || type == kItemTypeCatchPets;
}

void UseItemButton::UseItem() {
  if (itemInformationManager->itemType == kItemTypeCatchPets) {
    UseCatchingItem(itemInformationManager->itemName->text);
  } else if (HasUse()) {
    transitionBetwenScenes->GoToPlayWithPetsScene();
  }
}

// Names are compared exactly. Incense is used on the spot, by the id of the owned copy; traps lead
// to the placing scene, and any other catching item leads to the capture scene.
void UseItemButton::UseCatchingItem(const std::string& name) {
  if (std::ranges::count(kIncenses, name) > 0) {
    useIncenseRepository->UseIncense(itemInformationManager->itemUserid);
  } else if (std::ranges::count(kTraps, name) > 0) {
    transitionBetwenScenes->GoToPlacingTrapScene();
  } else {
    transitionBetwenScenes->GotoPetCaptureScene();
  }
}

}  // namespace wyldra
