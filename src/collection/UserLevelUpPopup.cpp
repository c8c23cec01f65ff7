/*
 * Queues the level-up popup behind others and fills it from the stored reply at the moment it
 * shows, so a newer reply stored during the wait is the one displayed.
 */
#include "collection/UserLevelUpPopup.h"

#include "collection/RewardRows.h"
#include "core/helpers/Motion.h"
#include "core/popups/PopupTurns.h"
#include "platform/ui/Text.h"
#include "startup/report/UserLevelUpRepository.h"

namespace wyldra {

void UserLevelUpPopup::OpenUserLevelUpPopup() {
  // Only a reply opens it, never a tap.
  PopupTurns::OpenWhenFree(*this, [this] { ShowUserLevelUp(); });
}

void UserLevelUpPopup::ShowUserLevelUp() {
  const LevelUpDto& levelUp = UserLevelUpRepository::instance->reponses.data;
  Motion::Open(userLvUpPopup);
  ShowItemsAndGold(levelUp.bonus, itemBonus, contentItem, contentCoin);
  userLevel->text = std::to_string(levelUp.currentLevel);
}

// Awake calls this too, so the popup starts hidden and without leftover rows.
void UserLevelUpPopup::CloseUserLvUpPopup() {
  Motion::Hide(userLvUpPopup);
  DestroyChildren(contentItem);
  DestroyChildren(contentCoin);
}

}  // namespace wyldra
