#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// Tells the scene analytics that a gameplay scene has started.
class CallSceneChangedEvent : public Component {
 public:
  static void DetectBattleScene();
  static void DetectPlayWithPetsScene();
  static void DetectTrapScene();
  static void DetectCatchingScene();

  void Start() override;
};

}  // namespace wyldra
