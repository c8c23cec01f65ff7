/*
 * Copies the pet on show from PetIsPlaying into GlobalControl, where the play scene looks for a
 * chosen pet when it starts, and then loads the loading scene.
 */
#include "play/spawn/OpenShopItem.h"

#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "core/player/PetIsPlaying.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Culture.h"

namespace wyldra {

void OpenShopItem::OpenShopItemInMain() {
  GlobalControl& carried = GlobalControl::Instance;
  const PetIsPlaying& petIsPlaying = PetIsPlaying::instance;
  carried.getShopItem = true;
  carried.classPets = petIsPlaying.classPets;
  carried.rarity = petIsPlaying.rarity;
  carried.element = petIsPlaying.element;
  // The id is text here and a number there. Text that does not parse becomes 0, which
  // SpawnPetStart takes to mean that no pet is chosen.
  carried.id = Culture::ParseInt(petIsPlaying.id).value_or(0);
  carried.name = petIsPlaying.name;
  carried.health = petIsPlaying.health;
  carried.experience = petIsPlaying.experience;
  Scenes::Load(kLoadingScene);
}

void OpenShopItem::IsPlayingTrue() { GlobalControl::Instance->isPlaying = true; }

}  // namespace wyldra
