/*
 * Loads the player's pets and uses the list to settle the catches in doubt. The routines all run
 * through Load, and differ in the message it shows and the panel it refreshes. Closing a failure
 * message starts a quiet load, which has no popup and so starts no further one.
 */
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

Routine PetStorageRepository::GetPetStorageData() { co_await Load(Telling::InFittingWords, nullptr); }

Routine PetStorageRepository::ResetPetStorageData() { co_await Load(Telling::AsServerError, petInfo); }

Task<bool> PetStorageRepository::Load(Telling telling, Ref<PetInformationPanel> panelToRefresh) {
  const Ref<ClaimStatusPopup> popup = telling == Telling::Nothing ? nullptr : claimStatusPopup;
  const char* errorMessage = telling == Telling::AsServerError ? kServerError : nullptr;
  const int number = reloads.Next();
  const auto reply = co_await Get<PetStorageListResponse>(Query(urlPetStorage));
  if (!reply.Check("Pet Storage Error", popup, errorMessage)) {
    ReloadAfterMessage(popup, panelToRefresh);
    co_return false;
  }
  // An overtaken reply is dropped but still reported as success, since a newer list is already in
  // place.
  if (reply->IsOk() && !reloads.Take(number)) {
    Log::Info("Pet Storage: a newer list has come already");
    co_return true;
  }
  Log::Info("Get Pet Storage Success");
  response = *reply;
  // Only an OK list may decide, as a pet missing from an error reply would pass for one not
  // caught. It comes before onLoaded, so listeners find the counter settled.
  if (response.IsOk()) SettleUnconfirmedCatch();
  onLoaded.Raise();
  if (panelToRefresh) panelToRefresh->ResetInformation();
  if (response.IsError() && popup) {
    popup->OpenPopUp(errorMessage ? errorMessage : response.desc);
    ReloadAfterMessage(popup, panelToRefresh);
  }
  co_return !response.IsError();
}

void PetStorageRepository::ReloadAfterMessage(const Ref<ClaimStatusPopup>& popup,
                                              const Ref<PetInformationPanel>& panelToRefresh) {
  if (!popup) return;
  popup->ReloadWhenClosed(this, [storage = Ref<PetStorageRepository>(this), panelToRefresh] {
    if (storage) storage->StartRoutine(storage->ReloadQuietly(panelToRefresh));
  });
}

Routine PetStorageRepository::ReloadQuietly(Ref<PetInformationPanel> panelToRefresh) {
  co_await Load(Telling::Nothing, panelToRefresh);
}

void PetStorageRepository::SettleUnconfirmedCatch() const {
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  // Until this run has the record of the token's player, the note's owner cannot be told from another.
  if (!prefs.IsPlayerConfirmed()) return;
  for (const int petWaitingId : prefs.GetCatchUnconfirmed()) {
    // With 31 and 45 in doubt and only 45 in the list, 31 is forgotten and 45 is counted. The loop
    // walks a copy, so SettleCatch can rewrite the note meanwhile.
    prefs.SettleCatch(petWaitingId,
                      std::ranges::find(response.data, petWaitingId, &PetUsers::id) != response.data.end());
  }
}

}  // namespace wyldra
