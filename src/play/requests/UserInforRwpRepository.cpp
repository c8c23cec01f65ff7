#include "play/requests/UserInforRwpRepository.h"

#include "core/player/PetIsPlaying.h"
#include "platform/Log.h"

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
  const auto reply = co_await Get<UserInforReponse>(Query(urlUserInfor));
  if (!reply.Check("Player record error")) co_return;
  reponse = *reply;
  PetIsPlaying::instance->numCrystals = NumCrystals();
  if (reponse.IsError()) Log::Error("The player record was refused");
}

}  // namespace wyldra
