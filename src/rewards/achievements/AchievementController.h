#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class AchievementRepository;
class Text;

/// The achievement panel. It lists what the repository holds when it opens.
class AchievementController : public Component {
 public:
  Ref<GameObject> achievementPopup, achievementContent;
  /// A row with an AchievementContent.
  Template achievementPrefabs;
  Ref<Text> userName;
  Ref<AchievementRepository> achievementRepository;

  void OpenAchievementCanvas();
  void CloseAchievementCanvas();
};

}  // namespace wyldra
