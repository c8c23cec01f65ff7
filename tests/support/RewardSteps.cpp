/*
 * Drives the daily calendar, the gift codes and the share sheet by tapping, and prepares ways for
 * a request to go wrong. Building the list of failures changes nothing yet: each takes effect when
 * its `arrange` is called.
 */
#include "support/RewardSteps.h"

#include "core/Texts.h"

namespace wyldra::test {

void ClaimDailyReward(TestPlayer& player, int day) {
  player.TapWhenReady("OpenDailyRewardsCanvas");
  player.Wait(0.7f);
  // Days count from 1 and the buttons from 0, so day 3 taps index 2.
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

std::vector<Miscarriage> Miscarriages(ScriptedNetwork& network, const std::string& urlPart) {
  constexpr float kGivingUpSeconds = 31;
  // The closures refer to the network, which must outlive them, but own their copy of the URL
  // part.
  return {
      {"no connection", [&network, urlPart] { network.Fail(urlPart); }, 0.5f, kNetworkError},
      {"HTTP 500", [&network, urlPart] { network.Fail(urlPart, 500); }, 0.5f, kServerError},
      {"damaged", [&network, urlPart] { network.Answer(urlPart, R"({"code":"OK",)"); }, 0.5f, kServerError},
      {"stalled", [&network, urlPart] { network.Hold(urlPart); }, kGivingUpSeconds, kNetworkError},
  };
}

void LoseRepliesAfterServing(ScriptedNetwork& network, const std::string& urlPart, int times) {
  const auto lose = [&network](const HttpRequest& request) {
    // The server acts on the request and its answer is dropped. Fetch goes past the rules, so this
    // one does not call itself.
    network.Fetch(request);
    return HttpResponse{0, "", "The connection was reset"};
  };
  network.Script(urlPart, lose, times);
}

}  // namespace wyldra::test
