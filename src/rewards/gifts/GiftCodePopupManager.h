#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace wyldra {

class ClaimStatusPopup;
class GiftCodeRepository;
class InputField;
class RawOutcome;
class Text;

/// The popups of a gift code: its entry, its failure and its reward.
class GiftCodePopupManager : public Component {
 public:
  Ref<GameObject> giftcodeBackground, giftcodePopup;
  Ref<GameObject> notifyBackground, notifyPopUp;
  Ref<GameObject> rewardBackground, rewardPopup;
  Ref<GameObject> giftCodeLoading;
  Ref<InputField> giftCodeInput;
  /// The code last confirmed.
  Ref<Text> giftCodeInputText;
  Ref<GameObject> ExpAndCoinHolder, ItemHolder;
  /// A row with a ButtonItemBonus.
  Template RewardButton;
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// Raised when a code has brought its reward. After a lost reply the lists are read again quietly instead.
  Event<> onGranted;

  void OpenGiftcodePopup();
  void CloseGiftcodePopUp();
  void ConfirmGiftCode();
  /// Runs OpenRewardPopUp as soon as the loading indicator has been up long enough.
  Routine ShowResultWhenDue();
  /// Shows the repository's last reply: its reward, or the failure popup when it is a refusal.
  void OpenRewardPopUp();
  void CloseRewardPopUp();
  /// For a code that was refused.
  void OpenFailedPopUp();
  /// For a request that brought no reply to read, which says nothing of the code.
  void OpenRequestFailure(const RawOutcome& outcome);
  void CloseFailedPopUp();

  void Start() override;

 private:
  Ref<GiftCodeRepository> giftCodeRepo;
  double resultDueAt = 0;
};

}  // namespace wyldra
