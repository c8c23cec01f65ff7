#include "startup/report/StartGameRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "platform/device/Device.h"
#include "startup/report/CheckUpdateVersion.h"

namespace wyldra {

namespace {
constexpr char urlCheckUpdate[] = "/Game/StartGame";
constexpr float kWaitForPlayerIdSeconds = 3;
}  // namespace

void StartGameRepository::Start() {
  if (UserInforRepository::Instance->userInfor->id != 0) {
    ReCall();
  } else {
    Invoke(&StartGameRepository::ReCall, kWaitForPlayerIdSeconds);
  }
}

Routine StartGameRepository::CheckUpdateAPI() {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  const int steps = prefs.GetStep();
  const int catches = prefs.GetPetCaught();
  const auto reply = co_await Post<StartGameRespone>(
      Query(urlCheckUpdate)
          .Add("version", Device::kApplicationVersion)
          .Add("numberStep", steps)
          .Add("numberPetCaught", catches)
          .Sign("checksum", steps, catches, UserInforRepository::Instance->userInfor->id));
  if (!reply.Check("error")) co_return;

  response = *reply;
  checkUpdateVersion->CheckingUpdate(response.data.isMushUpdate);
  // A report that was refused, or answered without a code, was not counted: its figures wait for the next.
  if (response.IsError() || response.code.empty()) co_return;
  prefs.ResetStep();
  // A catch settled while the report was under way waits for the next.
  prefs.ResetPetCaught(catches);
}

}  // namespace wyldra
