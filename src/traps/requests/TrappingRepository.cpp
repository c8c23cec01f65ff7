#include "traps/requests/TrappingRepository.h"

#include <algorithm>

#include "core/popups/ClaimStatusPopup.h"
#include "traps/TrapSceneController.h"
#include "traps/TutorialSetTrap.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/requests/ItemTrapRepository.h"
#include "traps/requests/TrapListRepository.h"

namespace wyldra {

namespace {

constexpr char urlTrapping[] = "/LogTrap/Trapping";

}  // namespace

Routine TrappingRepository::TrappingPet(Ref<GameObject> trap, int itemId, float posX, float posY,
                                        float posZ) {
  const auto reply = co_await Post<TrappingResponse>(
      Query(urlTrapping).Add("itemUserId", itemId).Add("x", posX).Add("y", posY).Add("z", posZ));
  if (!reply.Check("Pet Trap Error", claimStatusPopup)) {
    // The server may have set it all the same; if so, the list brings it back.
    if (trap) TakeBack(*trap);
    TrapListRepository::Instance->ShowTrapsAsServerHolds();
    ItemTrapRepository::Instance->KeepQuietUntilAnswered();
  } else {
    response = *reply;
    if (!response.IsOk()) {
      TakeBack(*trap);
      RawOutcome::TellRefusal("Pet Trap Error", response.desc, claimStatusPopup);
    } else if (IsStanding(response.data.id)) {
      // The list stood it while this reply was on its way.
      trap->Get<ActiveTrapController>()->Withdraw();
    } else {
      trap->Get<ActiveTrapController>()->SetInfo(response.data);
      // Only a trap that the server has set is the first trap's to speak of.
      if (TutorialSetTrap::IsUnfinished()) FindByType<TutorialSetTrap>()->OpenTutClaimTrap();
    }
  }
  ItemTrapRepository::Instance->Reload();
}

void TrappingRepository::TakeBack(GameObject& trap) {
  TrapSceneController& scene = FindByType<TrapSceneController>();
  scene.ChangeLocalCount(*scene.SupplyOf(FindTrapKind(&TrapKind::placedTag, trap.tag)->itemName), +1);
  trap.Get<ActiveTrapController>()->Withdraw();
  // The first trap is still to be thrown.
  if (TutorialSetTrap::IsUnfinished()) FindByType<TutorialSetTrap>()->OpenTutSwipeRing();
}

bool TrappingRepository::IsStanding(int logTrapId) {
  return std::ranges::any_of(
      FindAllByType<ActiveTrapController>(),
      [&](const Ref<ActiveTrapController>& each) { return each->trapInfo.id == logTrapId; });
}

}  // namespace wyldra
