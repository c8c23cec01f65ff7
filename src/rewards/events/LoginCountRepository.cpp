#include "rewards/events/LoginCountRepository.h"

#include "core/player/UserInforRepository.h"
#include "platform/device/Device.h"
#include "platform/text/Culture.h"

namespace wyldra {
namespace {

constexpr float kDelaySeconds = 5;

}  // namespace

void LoginCountRepository::Start() { Invoke(&LoginCountRepository::DelayLoginCountAPI, kDelaySeconds); }

Routine LoginCountRepository::LoginCountAPI() {
  const int userId = UserInforRepository::Instance->userInfor->id;
  if (userId == 0) co_return;
  const std::string date = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
  const std::string& deviceId = Device::UniqueIdentifier();
  const RawOutcome outcome = co_await Send(Verb::Get, Query(urlLoginCount)
                                                          .Add("date", date)
                                                          .Add("deviceId", deviceId)
                                                          .Sign("checkSum", date, deviceId, userId));
  outcome.ReportFailure("error");
}

}  // namespace wyldra
