#include "core/player/PetStorageRepository.h"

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
  onLoaded.Raise();
  if (panelToRefresh) panelToRefresh->ResetInformation();
  if (response.IsError()) claimStatusPopup->OpenPopUp(errorMessage);
}

}  // namespace wyldra
