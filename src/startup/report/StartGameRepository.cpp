#include "startup/report/StartGameRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/data/JsonValue.h"
#include "platform/device/Device.h"
#include "platform/scene/Time.h"
#include "startup/report/CheckUpdateVersion.h"

namespace wyldra {

namespace {
constexpr char urlCheckUpdate[] = "/Game/StartGame";
constexpr float kWaitForPlayerIdSeconds = 3;
/// How long the report waits for the server to name the player, before it goes without the counts.
constexpr double kWaitForPlayerSeconds = 5;

template <class T>
bool Holds(const JsonValue& record, std::string_view name) {
  const JsonValue* member = record.Member(name);
  return member && member->As<T>();
}

/// Whether each of the three answers of a report is there, and of its own type, as the server gives them.
bool HoldsEveryAnswer(std::string_view text) {
  const std::optional<JsonValue> document = JsonValue::Parse(text);
  const JsonValue* data = document ? document->Member("data") : nullptr;
  return data && Holds<bool>(*data, "isMushUpdate") && Holds<bool>(*data, "isMaintaining") &&
         Holds<std::string>(*data, "maintainTime");
}

}  // namespace

void StartGameRepository::Start() {
  claimStatusPopup = FindOn<ClaimStatusPopup>(ClaimStatusPopup::kObjectName);
  if (UserInforRepository::Instance->userInfor->id != 0) {
    ReCall();
  } else {
    Invoke(&StartGameRepository::ReCall, kWaitForPlayerIdSeconds);
  }
}

Routine StartGameRepository::CheckUpdateAPI() {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  // Until the server has named the player whose token is held, the counts stored may be another player's,
  // who reports them on their own return.
  const double giveUpAt = Time::Now() + kWaitForPlayerSeconds;
  co_await WaitUntil([giveUpAt] {
    return GamePlayerPrefs::getInstant().IsPlayerConfirmed() || Time::HasReached(giveUpAt);
  });
  const bool counted = prefs.IsPlayerConfirmed();
  const int steps = counted ? prefs.GetStep() : 0;
  const int catches = counted ? prefs.GetPetCaught() : 0;
  const auto reply = co_await Post<StartGameRespone>(
      Query(urlCheckUpdate)
          .Add("version", Device::kApplicationVersion)
          .Add("numberStep", steps)
          .Add("numberPetCaught", catches)
          .Sign("checksum", steps, catches, UserInforRepository::Instance->userInfor->id));
  if (!reply.Check("error", claimStatusPopup)) co_return;

  response = *reply;
  if (response.IsError() && claimStatusPopup) claimStatusPopup->OpenPopUp(response.desc);
  // Only a report that the server counted, in its own form, may shut the hub behind a notice that cannot
  // be closed.
  if (!response.IsOk() || !HoldsEveryAnswer(reply.response.text)) {
    response.data.isMushUpdate = false;
    response.data.isMaintaining = false;
  }
  checkUpdateVersion->CheckingUpdate(response.data.isMushUpdate);
  // A report that was refused, or answered without a code, was not counted: its figures wait for the next.
  if (response.IsError() || response.code.empty() || !counted) co_return;
  prefs.ResetStep();
  // A catch settled while the report was under way waits for the next.
  prefs.ResetPetCaught(catches);
}

}  // namespace wyldra
