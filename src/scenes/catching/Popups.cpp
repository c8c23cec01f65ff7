/*
 * Builds the popups for a catch, its rewards, a pet that broke free, and the offer to change the
 * camera mode. The frames go to the component that manages them, PetCatchCanvasManager for the
 * first three and SwitchCameraCatchingPet for the offer, and the buttons call back into that same
 * component. The button on the congratulations leads on to the rewards. Opening sounds need no
 * call from the managers, because OpeningSound watches the scale its frame is heading for.
 */
#include "catching/camera/SwitchCameraCatchingPet.h"
#include "catching/camera/SwitchModeCamController.h"
#include "catching/panels/ExperienceRewardController.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Layout.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/common/CongratulationPopup.h"
#include "scenes/common/Sharing.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// Sounds each time its popup opens.
class OpeningSound : public Component {
 public:
  Ref<AudioSource> source;

  void Update() override {
    // The exchange stores the new state and returns the old one, so the sound plays only on the
    // step from closed to open: targets of 0, 1, 1, 0, 1 in successive frames play it on the
    // second and the fifth. The target is used and not the current scale, so a popup still
    // shrinking already counts as closed.
    const bool wasOpen = std::exchange(isOpen, Tween::TargetScale(Object()) > 0);
    if (isOpen && !wasOpen) source->Play();
  }

 private:
  bool isOpen = false;
};

void SoundOnOpening(const Popup& popup, art::Sfx sound) {
  popup.frame.Add<OpeningSound>().source = AddSound(popup.frame, sound);
}

void BuildCongratulation(GameObject& canvas, PetCatchCanvasManager& panels) {
  const Popup popup = BuildCongratulationPopup(canvas, panels);
  panels.congratulationPopUp = popup.frame;
  popup.Action("OpenRewardedItemAndCloseCongratulationPopUp", "Continue")
      .onClick.Add(panels, &PetCatchCanvasManager::OpenRewardedItemAndCloseCongratulationPopUp);
}

void BuildReward(GameObject& canvas, PetCatchCanvasManager& panels) {
  const Popup popup = MakePopup(canvas, "rewardedItemPopUp", "Rewards");
  SoundOnOpening(popup, art::Sfx::Reward);
  panels.rewardedItemPopUp = popup.frame;
  popup.Prize("gift");

  GameObject& shelf = Row(popup.body, High(220));
  panels.rewardItem = ItemRewardRow();
  // The row starts with no width of its own; fitContent makes it follow the tiles put in it.
  panels.itemRewardContent = Row(shelf, Sized(0, 220));
  panels.itemRewardContent->Get<Layout>()->fitContent = true;
  // A sibling of the item row and not one of its tiles, so the experience tile stays apart from
  // whatever fills that row.
  panels.EXPReward = Group(shelf, "EXPReward");
  panels.EXPReward->Add<ExperienceRewardController>().ExpAmountText =
      DressRewardTile(panels.EXPReward, "experience").amount;
  popup.Action("CloseRewardedItemPopUp", "Collect")
      .onClick.Add(panels, &PetCatchCanvasManager::CloseRewardedItemPopUp);
}

void BuildPetOut(GameObject& canvas, PetCatchCanvasManager& panels) {
  const Popup popup = MakePopup(canvas, "popupPetOut", "So close!", Layer::Popup, Tone::Orange);
  SoundOnOpening(popup, art::Sfx::CatchFailed);
  panels.popupPetOut = popup.frame;
  Icon(Group(popup.body, "Picture", High(260)), "smoke", Square(260));
  popup.Message("The pet broke free. Keep walking to find another!");
  popup.Action("ClosePetOutPopup", "OK").onClick.Add(panels, &PetCatchCanvasManager::ClosePetOutPopup);
}

void BuildTrackingOffer(const CatchScene& scene) {
  const Popup popup =
      MakePopup(scene.canvas, "ARchangeBackgroundPopUp", "Notice", Layer::TopPopup, Tone::Blue);
  SwitchCameraCatchingPet& watcher = scene.gameManager.Add<SwitchCameraCatchingPet>();
  // The catcher's own controller, the one the HUD's camera button calls, so both switch the same
  // mode.
  watcher.switchModeCamController = scene.catcher.switchModeCamController;
  watcher.ARchangeBackground = popup.backdrop;
  watcher.ARchangeBackgroundPopUp = popup.frame;
  popup.Prize("camera", 260);
  popup.Message("The camera has lost its bearings. Catch in the meadow instead?");

  Button& accept = popup.Action("SwitchModeCamera", "Yes");
  accept.onClick.Add(watcher.switchModeCamController, &SwitchModeCamController::SwitchModeCamera);
  // Yes has two listeners, one to switch the mode and this one to close the offer; the close
  // button gets only this one and leaves the mode as it is.
  for (Button* button : {&accept, &popup.CloseButton("CloseChangeARmodePopup")})
    button->onClick.Add(watcher, &SwitchCameraCatchingPet::CloseChangeARmodePopup);
}

}  // namespace

void BuildCatchPopups(const CatchScene& scene) {
  BuildCongratulation(scene.canvas, scene.panels);
  BuildReward(scene.canvas, scene.panels);
  BuildPetOut(scene.canvas, scene.panels);
  // It comes with the congratulations on a legendary catch, and goes when the rewards follow.
  const auto shareNotice = BuildShareNotice(scene, "CloseNitificationShare", Layer::Popup);
  scene.panels.notificationShare = shareNotice.object;
  shareNotice.close.onClick.Add(scene.panels, &PetCatchCanvasManager::CloseNitificationShare);
  BuildTrackingOffer(scene);
}

}  // namespace wyldra::scenes
