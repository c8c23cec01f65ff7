/*
 * Builds the achievement rows from the repository's current list on opening and destroys them on
 * closing, so a list that arrives while the panel is open shows at the next opening.
 */
#include "rewards/achievements/AchievementController.h"

#include "core/helpers/Motion.h"
#include "core/player/UserInforRepository.h"
#include "platform/ui/Text.h"
#include "rewards/achievements/AchievementContent.h"
#include "rewards/achievements/AchievementRepository.h"

namespace wyldra {

void AchievementController::OpenAchievementCanvas() {
  Motion::SlideIn(achievementPopup);
  const UserInforDto& player = *UserInforRepository::Instance->userInfor;
  userName->text = player.fullName.empty() ? player.userName : player.fullName;

  // The hub's button can be tapped again before the panel covers it.
  DestroyChildren(achievementContent);
  for (const AchievementUserDto& achievement : achievementRepository->respone.data) {
    // The new row's Awake puts it in AchievementContent::instance, which is how the next two lines
    // reach it. Nothing else may create a row in between.
    Instantiate(achievementPrefabs, achievementContent);
    AchievementContent::instance->achievementDto = achievement;
    AchievementContent::instance->SetInforAchievement();
  }
}

void AchievementController::CloseAchievementCanvas() {
  Motion::SlideOut(achievementPopup);
  DestroyChildren(achievementContent);
}

}  // namespace wyldra
