#include "core/player/GlobalControl.h"

#include "core/player/UserInforRepository.h"

namespace wyldra {

void GlobalControl::Awake() {
  if (Instance) return Destroy(Object());
  Instance = this;
  Object().KeepAcrossLoads();
}

void GlobalControl::Start() {
  getShopItem = false;
  isPlaying = false;
}

void GlobalControl::GetDataPet(const PetUsers& petUsers) {
  id = petUsers.id;
  CopyStats(petUsers);
  thumbnail = petUsers.thumbnail;
  status = petUsers.status;
  if (UserInforRepository::Instance) numCrystals = UserInforRepository::Instance->userInfor->numCrystals;
}

void GlobalControl::RestInforPet() {
  id = 0;
  name = element = rarity = classPets = "";
}

}  // namespace wyldra
