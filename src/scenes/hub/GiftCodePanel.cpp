/*
 * Builds the three popups of the gift code feature: one to enter a code, one for a failure and one
 * for the reward. A single GiftCodePopupManager on the game manager drives them. It is created
 * first, and each builder then fills in its share of the manager's fields and binds its buttons to
 * the manager's methods.
 */
#include "art/Sounds.h"
#include "core/player/PetStorageRepository.h"
#include "rewards/gifts/GiftCodePopupManager.h"
#include "rewards/gifts/GiftCodeRepository.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/hub/RewardPanels.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {
using namespace kit;
namespace {

void BuildEntry(Hub& hub, GiftCodePopupManager& manager) {
  const Popup popup = MakePopup(hub.canvas, "GiftcodePopup", "Gift code");
  popup.Prize("ticket", 280);
  popup.Message("Enter a code to unwrap its gift.", 120);
  manager.giftCodeInput = Field(popup.body, "giftCodeInput", "For example: WELCOME");
  popup.Action("ConfirmGiftCode", "Redeem").onClick.Add(manager, &GiftCodePopupManager::ConfirmGiftCode);

  manager.giftCodeInputText = HiddenLabel(popup.frame);
  // It leaves the cross free, since a request may take half a minute to give up.
  Image& veil = Tile(popup.frame, Fill(24, 90, 24, 36), kCream.WithAlpha(0.88f));
  // Stops touches from reaching the input and the redeem button underneath, so that a second
  // request cannot be sent by tapping through the veil.
  veil.blocksTouches = true;
  manager.giftCodeLoading = veil.Object();
  // A child of the veil, so the two appear and vanish together.
  Spinner(veil.Object(), Square(200));

  manager.giftcodePopup = popup.frame;
  manager.giftcodeBackground = popup.backdrop;
  popup.CloseButton("CloseGiftcodePopUp").onClick.Add(manager, &GiftCodePopupManager::CloseGiftcodePopUp);
  // The hub's gift code button must exist by now.
  hub.giftCode->onClick.Add(manager, &GiftCodePopupManager::OpenGiftcodePopup);
}

void BuildFailure(Hub& hub, GiftCodePopupManager& manager) {
  // The top layer puts this over the entry popup, which is made without naming a layer.
  const Popup popup = MakePopup(hub.canvas, "GiftcodeFailedPopup", "Gift code", Layer::TopPopup, Tone::Red);
  Icon(popup.body, "warning", High(220));
  popup.Message("That did not work. The code may be wrong, out of date or already used.");
  popup.Action("CloseFailedPopUp", "OK").onClick.Add(manager, &GiftCodePopupManager::CloseFailedPopUp);
  manager.notifyPopUp = popup.frame;
  manager.notifyBackground = popup.backdrop;
}

// The pet storage repository is looked up once, while this runs, and not again at each grant. It
// must therefore be in the scene before BuildGiftCode is called.
void BuildReward(Hub& hub, GiftCodePopupManager& manager) {
  const Popup popup = MakePopup(hub.canvas, "GiftcodeRewardPopup", "CONGRATULATIONS!", Layer::TopPopup);
  popup.Prize("gift");
  // Experience and coins have a shelf apart from the items, but the manager has one row template,
  // RewardButton, for both.
  manager.ExpAndCoinHolder = RewardShelf(popup.body);
  manager.ItemHolder = RewardShelf(popup.body);
  manager.RewardButton = BonusRow();
  manager.rewardPopup = popup.frame;
  manager.rewardBackground = popup.backdrop;
  Button& collect = popup.Action("CloseRewardPopUp", "Collect");
  collect.onClick.Add(manager, &GiftCodePopupManager::CloseRewardPopUp);
  // The entry popup is still open beneath the reward, so one press on Collect has to close both.
  collect.onClick.Add(manager, &GiftCodePopupManager::CloseGiftcodePopUp);

  ChimeWhenOpened(popup.frame, art::Sfx::Reward);
  ConfettiWhenOpened(popup.frame);
  // A code can also bring pets, which its reply does not list, and a lost reply says nothing at all.
  manager.onGranted.Add(FindByType<PetStorageRepository>(), &PetStorageRepository::GetPetStorage);
}

}  // namespace

void BuildGiftCode(Hub& hub) {
  hub.gameManager.Add<GiftCodeRepository>();
  // The builders below take this by reference and bind handlers to it, so it has to exist before
  // them.
  GiftCodePopupManager& manager = hub.gameManager.Add<GiftCodePopupManager>();
  manager.claimStatusPopup = hub.message;
  BuildEntry(hub, manager);
  BuildFailure(hub, manager);
  BuildReward(hub, manager);
}

}  // namespace wyldra::scenes
