#include "startup/signin/RegisterOnTheAppRepository.h"

#include "core/analytics/AnalyticsReporter.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/AccountReplies.h"
#include "platform/device/Device.h"
#include "platform/ui/InputField.h"
#include "startup/signin/BonusRefRepository.h"

namespace wyldra {

namespace {
constexpr char urlRegisterOnTheApp[] = "/Authenticate/RegisterOnTheApp";
}

Routine RegisterOnTheAppRepository::GetRegisterOnTheApp() {
  const RegisterOnTheAppRequest body{.UserName = userName->text,
                                     .Password = password->text,
                                     .RefCode = refCode->text,
                                     .deviceId = Device::UniqueIdentifier(),
                                     .GenderType = "Male",
                                     .Age = 1};
  const auto reply = co_await Post<RegisterOnTheAppResponse>(
      Query(urlRegisterOnTheApp).Sign("checksum", body.UserName, ChecksumHour()), body);
  // The token check signed the device in as its guest and stored that token. Until an account is chosen, the
  // next start must offer the sign-in screen again.
  if (!reply.Check("error", claimStatusPopup)) co_return GamePlayerPrefs::getInstant().ForgetAccessToken();
  if (!reply->IsOk()) {
    GamePlayerPrefs::getInstant().ForgetAccessToken();
    co_return claimStatusPopup->OpenPopUp(reply->desc);
  }

  GamePlayerPrefs::getInstant().SaveAccessToken(reply->data.accessToken);
  // Of the reply's record only the player is kept, so that what this player does before the server's copy of
  // it comes is kept for them, and not for whoever played on the phone before.
  GamePlayerPrefs::getInstant().SaveSignedInPlayer(reply->data.userInfor.id);
  BonusRefRepository::Instance->BonusRef();
  AnalyticsReporter::GetInstant().AnalyticsCreateNewUser(reply->data.userInfor.email);
}

}  // namespace wyldra
