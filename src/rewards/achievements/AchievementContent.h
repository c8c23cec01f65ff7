#pragma once

#include <vector>

#include "core/records/Achievement.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;

/// A row of the achievement panel.
class AchievementContent : public Component {
 public:
  /// The row made last.
  static inline Ref<AchievementContent> instance;

  Ref<Text> achievementName, value;
  Ref<Image> iconImg;
  /// Named after the achievement types.
  std::vector<SpriteRef> spriteTypeAchievement;
  AchievementUserDto achievementDto;

  void SetInforAchievement();

  void Awake() override { instance = this; }
};

}  // namespace wyldra
