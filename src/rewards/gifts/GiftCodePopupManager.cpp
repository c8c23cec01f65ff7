/*
 * Takes a gift code from its entry to its outcome. ConfirmGiftCode starts the repository's request
 * and puts the loading indicator up; the repository then calls back, with ShowResultWhenDue once
 * it has stored a reply or with OpenRequestFailure when there is none. Whichever way it ends, the
 * method that shows the outcome also takes the indicator down.
 */
#include "rewards/gifts/GiftCodePopupManager.h"

#include <algorithm>

#include "core/helpers/Motion.h"
#include "core/player/PetStorageRepository.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ButtonItemBonus.h"
#include "core/records/Vocabulary.h"
#include "platform/text/Culture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "rewards/RequestFailure.h"
#include "rewards/gifts/GiftCodeRepository.h"

namespace wyldra {
namespace {

constexpr float kLeastLoadingSeconds = 1;

/// Each is a refusal under any `code`.
constexpr std::string_view kRefusals[] = {"Code does not exist", "Code already used",
                                          "Not within the reward date"};

// The text is compared whole, so a refusal worded in any other way is recognised only by its code.
bool IsRefusal(const GiftCodeResponse& response) {
  return response.IsError() || std::ranges::count(kRefusals, response.desc) > 0;
}

void Open(GameObject& popup, GameObject& background) {
  Motion::Open(popup);
  background.SetActive(true);
}

void Close(GameObject& popup, GameObject& background) {
  Motion::Close(popup, Motion::kQuickCloseSeconds);
  background.SetActive(false);
}

}  // namespace

void GiftCodePopupManager::Start() {
  giftCodeRepo = FindByType<GiftCodeRepository>();
  for (const auto& popup : {giftcodePopup, notifyPopUp, rewardPopup}) Motion::Hide(popup);
  for (const auto& shown : {giftcodeBackground, notifyBackground, rewardBackground, giftCodeLoading}) {
    shown->SetActive(false);
  }
}

void GiftCodePopupManager::OpenGiftcodePopup() { Open(giftcodePopup, giftcodeBackground); }

void GiftCodePopupManager::CloseGiftcodePopUp() { Close(giftcodePopup, giftcodeBackground); }

void GiftCodePopupManager::ConfirmGiftCode() {
  giftCodeInputText->text = giftCodeInput->text;
  // Counted from the confirmation, not from the reply: a reply after 0.3 s is held back for
  // another 0.7 s, and one after 1.5 s has nothing left to wait for.
  resultDueAt = Time::Now() + kLeastLoadingSeconds;
  StartRoutine(giftCodeRepo->PostGiftCode(giftCodeInputText->text));
  giftCodeLoading->SetActive(true);
}

Routine GiftCodePopupManager::ShowResultWhenDue() {
  co_await WaitUntil([this] { return Time::HasReached(resultDueAt); });
  OpenRewardPopUp();
}

void GiftCodePopupManager::OpenRewardPopUp() {
  // Decided before anything of the reward is shown, so a refusal adds no rows and does not raise
  // onGranted.
  if (IsRefusal(giftCodeRepo->response)) return OpenFailedPopUp();
  giftCodeLoading->SetActive(false);
  Open(rewardPopup, rewardBackground);

  const GiftCodeDto& gift = giftCodeRepo->response.data;
  for (const GiftCodeItem& item : gift.itemList) {
    ButtonItemBonus::Create(RewardButton, ItemHolder, std::to_string(item.amount), item.name);
  }
  for (const auto& [amount, currency] : {std::pair(gift.diamond, kDiamond), std::pair(gift.gold, kGold)}) {
    // An amount of zero gets no row: 0 diamonds and 500 gold make one row, for the gold.
    if (amount > 0) ButtonItemBonus::Create(RewardButton, ExpAndCoinHolder, Culture::Real(amount), currency);
  }
  // The gift is not added to the player's figures here; they are asked for again from the server,
  // which has granted it.
  StartRoutine(UserInforRepository::Instance->GetUserInfor());
  onGranted.Raise();
}

// OpenRewardPopUp only adds rows and never clears the holders. They have to be emptied here, or
// the next gift would be listed together with this one.
void GiftCodePopupManager::CloseRewardPopUp() {
  Close(rewardPopup, rewardBackground);
  DestroyChildren(ExpAndCoinHolder);
  DestroyChildren(ItemHolder);
}

void GiftCodePopupManager::OpenFailedPopUp() {
  giftCodeLoading->SetActive(false);
  Open(notifyPopUp, notifyBackground);
}

void GiftCodePopupManager::OpenRequestFailure(const RawOutcome& outcome) {
  giftCodeLoading->SetActive(false);
  TellRequestFailure(outcome, "PostGiftCode", *claimStatusPopup);
  // The server may have granted the code and lost only its reply. The player has been told.
  UserInforRepository::Instance->GetUserInformationQuietly();
  PetStorageRepository::Instance->GetPetStorageQuietly();
}

void GiftCodePopupManager::CloseFailedPopUp() { Close(notifyPopUp, notifyBackground); }

}  // namespace wyldra
