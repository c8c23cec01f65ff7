/*
 * Waits a few seconds after the start, then sends one signed request with the date and the device.
 * The player hears of it only when something went wrong: a day that was counted passes in silence.
 */
#include "rewards/events/LoginCountRepository.h"

#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/BaseReponse.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"

namespace wyldra {
namespace {

constexpr float kDelaySeconds = 5;

}  // namespace

void LoginCountRepository::Start() {
  claimStatusPopup = FindOn<ClaimStatusPopup>(ClaimStatusPopup::kObjectName);
  Invoke(&LoginCountRepository::DelayLoginCountAPI, kDelaySeconds);
}

Routine LoginCountRepository::LoginCountAPI() {
  const int userId = UserInforRepository::Instance->userInfor->id;
  // With an id of 0 nothing is sent, and no further try is scheduled.
  if (userId == 0) co_return;
  // The date is that of UTC, not of the device: at 01:00 on the 2nd in UTC+7 it is still the 1st.
  const std::string date = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
  const std::string& deviceId = Device::UniqueIdentifier();
  const RawOutcome outcome = co_await Send(Verb::Get, Query(urlLoginCount)
                                                          .Add("date", date)
                                                          .Add("deviceId", deviceId)
                                                          .Sign("checkSum", date, deviceId, userId));
  if (outcome.ReportFailure("error", claimStatusPopup)) co_return;
  // Its reply says no more than whether the day was counted.
  const std::optional<BaseReponse> reply = json::Read<BaseReponse>(outcome.response.text);
  // An unreadable reply brings the general server error, a readable refusal the server's own
  // words.
  if (!reply) claimStatusPopup->OpenPopUp(kServerError);
  else if (!reply->IsOk()) claimStatusPopup->OpenPopUp(reply->desc);
}

}  // namespace wyldra
