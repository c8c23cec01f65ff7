#include "support/RewardSteps.h"

namespace wyldra::test {

void ClaimDailyReward(TestPlayer& player, int day) {
  player.TapWhenReady("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  player.Tap("ReceiveItem", day - 1);
  player.WaitForText("Your gift is already in inventory!!");
  player.TapWhenReady("ClosePopUp");
  player.TapWhenReady("CloseDailyRewardsCanvas");
  player.Wait(0.7f);
}

void RedeemGiftCode(TestPlayer& player, std::string_view code) {
  if (!player.CanTap("giftCodeInput")) player.TapWhenReady("OpenGiftcodePopup");
  player.TapWhenReady("giftCodeInput");
  player.Type(code);
  player.Tap("ConfirmGiftCode");
  player.Wait(1.5f);
}

void ShareTo(TestPlayer& player, std::string_view application) {
  player.TapWhenReady("DoShared");
  player.TapWhenReady(application);
  player.Wait(0.5f);
}

}  // namespace wyldra::test
