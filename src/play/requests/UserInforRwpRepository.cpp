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
  webRequest = WebRequest();
  // Asked until it comes, so that the crystals shown are the server's.
  const Ref<ClaimStatusPopup> tell = FindByType<ClaimStatusPopup>();
  const UserInforReponse reply =
      co_await GetUntilAccepted<UserInforReponse>(Query(urlUserInfor), "Player record error", tell);
  reponse = reply;
  PetIsPlaying::instance->numCrystals = NumCrystals();
}

}  // namespace wyldra
