/*
 * Fills the row from achievementDto, which has to be set before the call; the achievement type
 * selects the icon.
 */
#include "rewards/achievements/AchievementContent.h"

#include "core/helpers/Lookup.h"
#include "platform/ui/Text.h"

namespace wyldra {

void AchievementContent::SetInforAchievement() {
  achievementName->text = achievementDto.name;
  value->text = std::to_string(achievementDto.value);
  ShowSprite(iconImg, spriteTypeAchievement, achievementDto.achievementType);
}

}  // namespace wyldra
