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
  const char* const replies[] = {R"({"code":"ERROR","desc":"Under maintenance","data":{"gold":5}})",
                                 R"({"code":"OK","desc":"Code already used"})", "<html>", nullptr};
  for (const char* reply : replies) {
    SCOPED_TRACE(reply ? reply : "no connection");
    reply ? player.Network().Answer("/GiftCode", reply) : player.Network().Fail("/GiftCode");
    RedeemGiftCode(player, "WELCOME");
    EXPECT_FALSE(Manager().giftCodeLoading->IsActive());
    EXPECT_THAT(FindAllByType<ButtonItemBonus>(), IsEmpty());
    player.Tap("CloseFailedPopUp");
    player.Wait(0.5f);
  }
}

TEST_F(GiftCodeTest, TheResultWaitsASecondOrForItsOwnReply) {
  player.Tap("OpenGiftcodePopup");
  player.TapWhenReady("giftCodeInput");
  player.Type("WELCOME");
  player.Tap("ConfirmGiftCode");
  player.Wait(0.9f);
  EXPECT_TRUE(Manager().giftCodeLoading->IsActive());
  EXPECT_FALSE(player.CanTap("ConfirmGiftCode"));
  player.TapWhenReady("CloseRewardPopUp");
  player.Wait(0.5f);

  player.Network().Hold("/GiftCode");
  RedeemGiftCode(player, "SPARKLE");
  player.Wait(2);
  EXPECT_TRUE(Manager().giftCodeLoading->IsActive());
  EXPECT_TRUE(player.CanTap("CloseGiftcodePopUp"));
  player.Network().Restore();
  player.Wait(0.1f);
  EXPECT_THAT(Manager().ExpAndCoinHolder->Children(), SizeIs(1));
  EXPECT_THAT(Manager().ItemHolder->Children(), IsEmpty());
}

TEST_F(GiftCodeTest, TheCodeIsEscapedInTheQueryAndAsTypedInTheBody) {
  RedeemGiftCode(player, "a b&c=é");
  const HttpRequest request = player.Network().Sent("/GiftCode").at(0);
  EXPECT_THAT(request.url, testing::EndsWith("/GiftCode/RetrieveGiftCode?code=a%20b%26c%3D%C3%A9"));
  EXPECT_EQ(request.body, "a b&c=é");
}

TEST_F(GiftCodeTest, PetsFromACodeJoinTheCollectionAtOnce) {
  RedeemGiftCode(player, "DREAMTEAM");
  EXPECT_THAT(PetStorageRepository::Instance->response.data, SizeIs(4));
}

}  // namespace
}  // namespace wyldra::test
