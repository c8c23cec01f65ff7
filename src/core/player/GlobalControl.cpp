/*
 * Carries the chosen pet and the shop-trip flags between scenes, comparing scene names each frame
 * to clear the flags once the hub is left.
 */
#include "core/player/GlobalControl.h"

#include "core/SceneNames.h"
#include "core/player/UserInforRepository.h"
#include "platform/scene/Scenes.h"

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

void GlobalControl::Update() {
  const std::string& now = Scenes::ActiveName();
  if (scene == now) return;
  // Here `scene` still names the last frame's scene, so this runs once, in the first frame after
  // the hub.
  if (scene == kMainScene) EndTrip();
  scene = now;
}

void GlobalControl::OnApplicationPause(bool paused) {
  if (paused) EndTrip();
}

void GlobalControl::EndTrip() { getShopItem = isPlaying = isBuyTraps = isBuyRing = isAmountCoin = false; }

void GlobalControl::GetDataPet(const PetUsers& petUsers) {
  id = petUsers.id;
  CopyStats(petUsers);
  thumbnail = petUsers.thumbnail;
  status = petUsers.status;
  if (UserInforRepository::Instance) numCrystals = UserInforRepository::Instance->userInfor->numCrystals;
}

void GlobalControl::RestInforPet() {
  // Only these fields are cleared; the stats keep the last pet's values, so test `id`.
  id = 0;
  name = element = rarity = classPets = "";
}

}  // namespace wyldra
