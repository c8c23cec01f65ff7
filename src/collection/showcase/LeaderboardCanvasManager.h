#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Slides the leaderboard panel in and out. The server has no rankings to fill it with.
class LeaderboardCanvasManager : public Component {
 public:
  Ref<GameObject> LeaderboardCanvas;

  void OpenLeaderboardPopUp() { Motion::SlideIn(LeaderboardCanvas); }
  void CloseLeaderboardPopUp() { Motion::SlideOut(LeaderboardCanvas, Motion::kOffBottom); }
};

}  // namespace wyldra
