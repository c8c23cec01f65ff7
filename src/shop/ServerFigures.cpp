/*
 * Asks for the player record in any scene, then in the catch scene reports thrown rings before it
 * asks for the inventory.
 */
#include "shop/ServerFigures.h"

#include "catching/requests/UseRingRepository.h"
#include "core/SceneNames.h"
#include "core/player/ItemRepository.h"
#include "core/player/UserInforRepository.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

namespace wyldra {

Routine ShowServerFigures() {
  if (UserInforRepository::Instance) UserInforRepository::Instance->GetUserInformationQuietly();
  if (Scenes::ActiveName() != kCatchScene) co_return;
  const Ref<UseRingRepository> rings = FindByType<UseRingRepository>();
  const Ref<ItemRepository> inventory = ItemRepository::Instance;
  if (!rings || !inventory) co_return;
  // The server counts the rings thrown here as held until they are reported.
  if (rings->HasRingsToReport()) {
    const bool reported = co_await rings->ReportRings();
    // The inventory reply would still count the unreported throws, so after a failed report it is
    // not asked for.
    if (!reported) co_return;
  }
  inventory->GetInventory();
}

}  // namespace wyldra
