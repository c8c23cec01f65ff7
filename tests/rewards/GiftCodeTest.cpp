/*
 * Redeems gift codes in the hub and checks the popups, the loading sign, the wallet and the
 * request itself. Three outcomes must stay apart: a gift, a refusal by the server, and a request
 * without a reply, after which nobody can say whether the code was good.
 */
#include "core/Texts.h"
#include "core/player/PetStorageRepository.h"
#include "core/popups/ButtonItemBonus.h"
#include "rewards/gifts/GiftCodePopupManager.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/RewardSteps.h"

namespace wyldra::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GiftCodeTest : public Journey {
 protected:
  GiftCodeTest() { SignInAsGuest(player); }

  GiftCodePopupManager& Manager() { return player.Find<GiftCodePopupManager>(); }
};

TEST_F(GiftCodeTest, EveryKindOfRefusalOpensTheFailurePopup) {
  // An error code refuses even when data comes with it, and an OK without data is a refusal too.
  // Neither may leave bonus items behind.
  const char* const replies[] = {R"({"code":"ERROR","desc":"Under maintenance","data":{"gold":5}})",
                                 R"({"code":"OK","desc":"Code already used"})"};
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    player.Network().Answer("/GiftCode", reply);
    RedeemGiftCode(player, "WELCOME");
    EXPECT_FALSE(Manager().giftCodeLoading->IsActive());
    EXPECT_THAT(FindAllByType<ButtonItemBonus>(), IsEmpty());
    player.Tap("CloseFailedPopUp");
    player.Wait(0.5f);
  }
}

TEST_F(GiftCodeTest, ARequestWithoutAReplySaysSoAndNeverCallsTheCodeWrong) {
  for (const Miscarriage& failure : Miscarriages(player.Network(), "/GiftCode")) {
    SCOPED_TRACE(failure.what);
    failure.arrange();
    RedeemGiftCode(player, "WELCOME");
    player.Wait(failure.seconds);
    EXPECT_TRUE(player.Sees(failure.message));
    EXPECT_FALSE(player.Sees("That did not work. The code may be wrong, out of date or already used."));
    EXPECT_FALSE(Manager().giftCodeLoading->IsActive());
    // Closing the message and restoring the network lets the next failure start from the same
    // state.
    player.Tap("ClosePopUp");
    player.Wait(0.5f);
    player.Network().Restore();
  }
  EXPECT_THAT(FindAllByType<ButtonItemBonus>(), IsEmpty());
  // None of the failures above used up the code, so once the network is back it still brings its
  // gift.
  RedeemGiftCode(player, "WELCOME");
  EXPECT_TRUE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(GiftCodeTest, AfterALostReplyTheWalletShowsTheGiftAndTheCodeIsUsed) {
  // Only one reply is lost, so the second attempt gets its answer although the network is never
  // restored here.
  LoseRepliesAfterServing(player.Network(), "/GiftCode", 1);
  RedeemGiftCode(player, "WELCOME");
  EXPECT_TRUE(player.Sees(kNetworkError));
  ExpectWallet(1500, 70);
  player.Tap("ClosePopUp");
  player.Wait(0.5f);

  RedeemGiftCode(player, "WELCOME");
  // The server had already granted the code the first time, so it now refuses it.
  EXPECT_TRUE(player.CanTap("CloseFailedPopUp"));
  EXPECT_FALSE(player.Sees("CONGRATULATIONS!"));
}

TEST_F(GiftCodeTest, TheResultWaitsASecondOrForItsOwnReply) {
  player.Tap("OpenGiftcodePopup");
  player.TapWhenReady("giftCodeInput");
  player.Type("WELCOME");
  player.Tap("ConfirmGiftCode");
  // Just short of the second for which the loading sign stays up.
  player.Wait(0.9f);
  EXPECT_TRUE(Manager().giftCodeLoading->IsActive());
  EXPECT_FALSE(player.CanTap("ConfirmGiftCode"));
  player.TapWhenReady("CloseRewardPopUp");
  player.Wait(0.5f);

  player.Network().Hold("/GiftCode");
  RedeemGiftCode(player, "SPARKLE");
  // The second is long over, but this code's reply is still held back. The loading sign must stay,
  // rather than give way to the result of the code before, and the player can still close the
  // popup.
  player.Wait(2);
  EXPECT_TRUE(Manager().giftCodeLoading->IsActive());
  EXPECT_TRUE(player.CanTap("CloseGiftcodePopUp"));
  player.Network().Restore();
  player.Wait(0.1f);
  // Exact counts, because anything left over from the first gift would raise them.
  EXPECT_THAT(Manager().ExpAndCoinHolder->Children(), SizeIs(1));
  EXPECT_THAT(Manager().ItemHolder->Children(), IsEmpty());
}

TEST_F(GiftCodeTest, TheCodeIsEscapedInTheQueryAndAsTypedInTheBody) {
  RedeemGiftCode(player, "a b&c=é");
  const HttpRequest request = player.Network().Sent("/GiftCode").at(0);
  // A bare & would start another parameter and cut the code short. The é becomes its two UTF-8
  // bytes, C3 and A9. The body carries the code unchanged.
  EXPECT_THAT(request.url, testing::EndsWith("/GiftCode/RetrieveGiftCode?code=a%20b%26c%3D%C3%A9"));
  EXPECT_EQ(request.body, "a b&c=é");
}

TEST_F(GiftCodeTest, PetsFromACodeJoinTheCollectionAtOnce) {
  RedeemGiftCode(player, "DREAMTEAM");
  EXPECT_THAT(PetStorageRepository::Instance->response.data, SizeIs(4));
}

}  // namespace
}  // namespace wyldra::test
