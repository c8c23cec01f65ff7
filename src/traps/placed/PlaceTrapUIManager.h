#pragma once

#include "core/popups/CaughtPetLabels.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class ActiveTrapController;

/// The trap scene's popups: the offer to open a trap early, and what a claimed trap held.
class PlaceTrapUIManager : public Component, public CaughtPetLabels {
 public:
  Ref<GameObject> congratulationPopUp, rewardedItemPopUp, catchFailedPopUp, timeCheckPopUp;
  /// Keeps touches from the world while a claim is under way.
  Ref<GameObject> dummyPopUp;
  /// The price in diamonds.
  Ref<Text> checkTimeText;
  Ref<GameObject> itemRewardContent;
  Template itemRewardButton;
  /// The trap tapped last.
  Ref<ActiveTrapController> activeTrapController;
  Ref<AudioSource> UIAudioSource;
  AudioClipRef congratulationSound, OpenSound, CloseSound;

  void OpenDummyPopUp();
  void CloseDummyPopUp();

  void OpenTimeCheckPopUp(int diamondNeed);
  void CloseTimeCheckPopUp();
  void ClaimTrapByDiamond();

  void OpenCongratulationPopUp();
  void CloseCongratulationPopUpAndOpenItemRewardPopUp();
  void CloseItemRewardPopUp();

  void OpenCatchFailedPopUp();
  void closeCatchfailedPopUp();

  void Start() override;

 private:
  Ref<GameObject> lastRewardRow;
};

}  // namespace wyldra
