#include "traps/throwing/TrapThrowCollideTrapActive.h"

#include "platform/physics/Collider.h"
#include "traps/TrapSceneController.h"
#include "traps/requests/ItemTrapRepository.h"
#include "traps/throwing/TrapThrowing.h"

namespace wyldra {

void TrapThrowCollideTrapActive::Start() { trapSceneController = FindByType<TrapSceneController>(); }

void TrapThrowCollideTrapActive::OnTriggerEnter(Collider& other) {
  if (!FindTrapKind(&TrapKind::placedTag, other.Object().tag)) return;
  trapSceneController->RenewThrowable(*trapSceneController->SupplyOf(Object().Get<TrapThrowing>()->trapName));
  // The throw lowered the count, but the player still owns the trap.
  ItemTrapRepository::Instance->Reload();
}

}  // namespace wyldra
