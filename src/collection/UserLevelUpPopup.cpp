#include "collection/UserLevelUpPopup.h"

#include "collection/RewardRows.h"
#include "core/helpers/Motion.h"
#include "platform/ui/Text.h"
#include "startup/report/UserLevelUpRepository.h"

namespace wyldra {

void UserLevelUpPopup::OpenUserLevelUpPopup() {
  const LevelUpDto& levelUp = UserLevelUpRepository::instance->reponses.data;
  Motion::Open(userLvUpPopup);
  ShowItemsAndGold(levelUp.bonus, itemBonus, contentItem, contentCoin);
  userLevel->text = std::to_string(levelUp.currentLevel);
}

void UserLevelUpPopup::CloseUserLvUpPopup() {
  Motion::Hide(userLvUpPopup);
  DestroyChildren(contentItem);
  DestroyChildren(contentCoin);
}

}  // namespace wyldra
