#include "play/requests/UserInforRwpRepository.h"

#include "core/player/PetIsPlaying.h"
#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {
namespace {

constexpr char urlUserInfor[] = "/UserInfor/UserInfor";

}  // namespace

void UserInforRwpRepository::Awake() {
  Instance = this;
  CrystalSource::current = this;
}

Routine UserInforRwpRepository::GetUserInforPWPAPI() {
  // Told once; then asked again quietly, so that the crystals shown are the server's.
  Ref<ClaimStatusPopup> tell = FindByType<ClaimStatusPopup>();
  while (true) {
    webRequest = WebRequest();
    const auto reply = co_await Get<UserInforReponse>(Query(urlUserInfor));
    if (reply.Accepted("Player record error", tell)) {
      reponse = *reply;
      PetIsPlaying::instance->numCrystals = NumCrystals();
      co_return;
    }
    tell = {};
    co_await PauseBeforeRetry();
  }
}

}  // namespace wyldra
