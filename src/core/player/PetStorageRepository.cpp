#include "core/player/PetStorageRepository.h"

#include <algorithm>

#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/Log.h"

namespace wyldra {

void PetStorageRepository::Start() {
  petInfo = FindByType<PetInformationPanel>();
  GetPetStorage();
}

Routine PetStorageRepository::GetPetStorageData() { return Load(kNetworkError, nullptr); }

Routine PetStorageRepository::ResetPetStorageData() { return Load(kServerError, petInfo); }

Routine PetStorageRepository::Load(const char* errorMessage, Ref<PetInformationPanel> panelToRefresh) {
  const auto reply = co_await Get<PetStorageListResponse>(Query(urlPetStorage));
  if (!reply.Check("Pet Storage Error", claimStatusPopup, errorMessage)) co_return;
  Log::Info("Get Pet Storage Success");
  response = *reply;
  if (response.IsOk()) SettleUnconfirmedCatch();
  onLoaded.Raise();
  if (panelToRefresh) panelToRefresh->ResetInformation();
  if (response.IsError()) claimStatusPopup->OpenPopUp(errorMessage);
}

void PetStorageRepository::SettleUnconfirmedCatch() const {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  // Until this run has the record of the token's player, the note's owner cannot be told from another.
  if (!prefs.IsPlayerConfirmed()) return;
  for (const int petWaitingId : prefs.GetCatchUnconfirmed()) {
    prefs.SettleCatch(petWaitingId,
                      std::ranges::find(response.data, petWaitingId, &PetUsers::id) != response.data.end());
  }
}

}  // namespace wyldra
