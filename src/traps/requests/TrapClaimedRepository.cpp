#include "traps/requests/TrapClaimedRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/Log.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/placed/PlaceTrapUIManager.h"
#include "traps/requests/TrapListRepository.h"

namespace wyldra {

namespace {

constexpr char urlTrapClaimed[] = "/LogTrap/TrapClaimed";

}  // namespace

void TrapClaimedRepository::Start() { placeTrapUI = FindByType<PlaceTrapUIManager>(); }

Routine TrapClaimedRepository::ClaimedTrap(int logTrapId, bool claimByDiamond) {
  const auto reply = co_await Post<TrapClaimedResponse>(
      Query(urlTrapClaimed).Add("logTrapId", logTrapId).Add("isClaimByDiamond", claimByDiamond));
  if (!reply.Check("Trap Claim Error", claimStatusPopup)) {
    placeTrapUI->CloseDummyPopUp();
    // The server may have opened it all the same, and taken the diamonds: the field, the count and the
    // wallet are to be what it holds.
    GiveBack(logTrapId);
    TrapListRepository::Instance->ShowTrapsAsServerHolds();
    UserInforRepository::Instance->GetUserInformationQuietly();
    co_return;
  }
  Log::Info(reply.response.text);
  response = *reply;
  if (response.IsError()) {
    ShowRefusal(logTrapId);
  } else {
    ShowResult();
  }
  // The next offer must be weighed against the diamonds that are left.
  if (claimByDiamond) UserInforRepository::Instance->GetUserInformation();
}

void TrapClaimedRepository::ShowRefusal(int logTrapId) {
  placeTrapUI->CloseDummyPopUp();
  if (response.desc.empty()) {
    claimStatusPopup->OpenLocalized(kCannotCollect);
  } else {
    claimStatusPopup->OpenPopUp(response.desc);
  }
  GiveBack(logTrapId);
}

void TrapClaimedRepository::GiveBack(int logTrapId) {
  // A trap without an id never reached the server, and would be refused for ever.
  if (logTrapId <= 0) return;
  for (const Ref<ActiveTrapController>& trap : FindAllByType<ActiveTrapController>()) {
    if (trap->trapInfo.id == logTrapId && trap->IsClaimed()) trap->UndoClaim();
  }
}

void TrapClaimedRepository::ShowResult() {
  if (response.data.logTrap.isWin == "true") {
    placeTrapUI->OpenCongratulationPopUp();
    GamePlayerPrefs::getInstant().SavePetCaugth();
  } else {
    placeTrapUI->OpenCatchFailedPopUp();
  }
  if (const int petId = response.data.pet.id; petId != 0) {
    std::erase_if(TrapListRepository::Instance->response.data,
                  [&](const LogTrap& record) { return record.petId == petId; });
  }
}

}  // namespace wyldra
