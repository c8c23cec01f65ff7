#pragma once

#include "core/popups/CaughtPetLabels.h"
#include "platform/scene/Component.h"

namespace wyldra {

class PetCatchController;

/// The catch scene's banners, notices and popups. It sits on "Canvas".
class PetCatchCanvasManager : public Component, public CaughtPetLabels {
 public:
  Template rewardItem;
  Ref<GameObject> EXPReward, itemRewardContent;
  /// Scaled in and out.
  Ref<GameObject> appearedText, dissapearedText, congratulationPopUp, rewardedItemPopUp, popupPetOut;
  /// Shown and hidden.
  Ref<GameObject> NotificationPetAroundPopUp, NotificationFootstepPopUp, notificationShare;
  /// No ring can be thrown while it is set.
  bool popupIsOn = false;

  void OpenWildAnimalAppearText();
  void OpenWildAnimalDissapearText();
  void OpenNotificationPetAroundPopUp();
  void OpenNotificationFootstepPopUp();
  void OpenPetOutPopup();
  void ClosePetOutPopup();
  void OpenNotificationShare();
  void CloseNitificationShare() { notificationShare->SetActive(false); }

  /// Waits out the suspense and the server's reply. A catch that the server does not confirm ends as an
  /// escape.
  Routine OpenCongratulationPopUp();
  void OpenRewardedItemAndCloseCongratulationPopUp();
  void CloseRewardedItemPopUp();

  void Start() override;

 private:
  void CloseWildAnimalAppearText();
  void CloseWildAnimalDissapearText();
  void CloseNotificationPetAroundPopUp() { NotificationPetAroundPopUp->SetActive(false); }
  void CloseNotificationFootstepPopUp() { NotificationFootstepPopUp->SetActive(false); }

  Ref<PetCatchController> petCatchController;
};

}  // namespace wyldra
