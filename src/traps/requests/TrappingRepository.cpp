#include "traps/requests/TrappingRepository.h"

#include "core/popups/ClaimStatusPopup.h"
#include "traps/TrapSceneController.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/placed/PlaceTrapUIManager.h"
#include "traps/requests/ItemTrapRepository.h"

namespace wyldra {

namespace {

constexpr char urlTrapping[] = "/LogTrap/Trapping";

}  // namespace

Routine TrappingRepository::TrappingPet(Ref<GameObject> trap, int itemId, float posX, float posY,
                                        float posZ) {
  const auto reply = co_await Post<TrappingResponse>(
      Query(urlTrapping).Add("itemUserId", itemId).Add("x", posX).Add("y", posY).Add("z", posZ));
  if (!reply.Check("Pet Trap Error", claimStatusPopup)) co_return;
  response = *reply;
  if (response.IsError()) {
    TakeBack(trap);
  } else {
    trap->Get<ActiveTrapController>()->SetInfo(response.data);
  }
  ItemTrapRepository::Instance->Reload();
}

void TrappingRepository::TakeBack(GameObject& trap) {
  TrapSceneController& scene = FindByType<TrapSceneController>();
  scene.ChangeActiveCount(-1);
  scene.ChangeLocalCount(*scene.SupplyOf(FindTrapKind(&TrapKind::placedTag, trap.tag)->itemName), +1);

  // The player may be looking at the offer to open this very trap.
  PlaceTrapUIManager& popups = FindByType<PlaceTrapUIManager>();
  if (popups.activeTrapController == trap.Get<ActiveTrapController>()) popups.CloseTimeCheckPopUp();
  Destroy(trap);
  claimStatusPopup->OpenLocalized("This trap could not be set.");
}

}  // namespace wyldra
