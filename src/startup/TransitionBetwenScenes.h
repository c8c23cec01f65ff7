#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class ClaimStatusPopup;

/// The scene switcher that buttons and features call.
class TransitionBetwenScenes : public Component {
 public:
  Ref<ClaimStatusPopup> claimStatusPopup;

  /// The way back to the hub, which also takes the banner down.
  void GoToLoadingScene();
  void GoToMainScene();
  void GoToPlayWithPetsScene();
  void GoToPlacingTrapScene();
  void GotoPetCaptureScene();
  void GoToCatchingAnimalsScene() { GotoPetCaptureScene(); }
  void GotoPetRacingScnene();
  /// Only for a player with a full team.
  void GoToBattleScene();

  void Start() override;
};

}  // namespace wyldra
