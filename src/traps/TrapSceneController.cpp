/*
 * Runs the cycle of throwing. Each kind keeps one throwable under the camera; when it lands,
 * TrapSpawn sets a standing trap in its place, reports it if the inventory lists the item, and has
 * the throwable renewed. The shown counts change locally, apart from the server's count.
 */
#include "traps/TrapSceneController.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "traps/placed/ActiveTrapController.h"
#include "traps/requests/ItemTrapRepository.h"
#include "traps/requests/TrappingRepository.h"
#include "traps/throwing/TrapThrowing.h"

namespace wyldra {

void TrapSceneController::Start() {
  for (TrapSupply& supply : supplies) {
    RenewThrowable(supply);
    supply.trapNumClient = supply.TrapCount;
  }
}

// The traps are younger than this component, so they see a new touch after it.
void TrapSceneController::Update() {
  if (Input::FirstTouchIn(TouchPhase::Began)) isTouchOnTrap = false;
}

TrapSupply* TrapSceneController::SupplyOf(std::string_view itemName) {
  const TrapKind* kind = FindTrapKind(&TrapKind::itemName, itemName);
  // The supplies lie in the order of kTrapKinds, so a kind's offset in that table is its index
  // here too: "Flash Traps" gives 2. Reordering one without the other would mix up the kinds.
  return kind ? &supplies[kind - kTrapKinds.data()] : nullptr;
}

void TrapSceneController::ShowTextCountTrap() {
  for (const TrapSupply& supply : supplies) supply.TrapCountText->text = std::to_string(supply.trapNumClient);
}

void TrapSceneController::ChangeLocalCount(TrapSupply& supply, int change) {
  supply.trapNumClient += change;
  ShowTextCountTrap();
}

void TrapSceneController::ChangeActiveCount(int change) {
  TrapActiveCount += change;
  trapActiveCountText->text = std::to_string(TrapActiveCount);
}

bool TrapSceneController::HasRoomForTrap() const {
  const auto inTheAir = std::ranges::count_if(supplies, [](const TrapSupply& each) {
    // A throwable that can't be interacted with counts as in the air. With two traps standing and
    // one in the air, 2 + 1 is not below 3, so there is no room.
    return !each.throwTrapClone->Get<TrapThrowing>()->canInteracted;
  });
  return TrapActiveCount + inTheAir < kMaxActiveTraps;
}

void TrapSceneController::TrapSpawn(std::string_view thrownName, Vec3 offsett) {
  trapSceneSource->PlayOneShot(trapSpawnSound);
  TrapSupply* supply = SupplyOf(thrownName);
  if (!supply) return;

  // Only the first kind is shifted by the offset; the others stand exactly where their throwable
  // was.
  const bool isNormal = supply == &supplies.front();
  const Vec3 place = supply->throwTrapClone->Position() + (isNormal ? offsett : Vec3(0));
  GameObject& trap = Instantiate(supply->trapActive, place);
  ChangeActiveCount(+1);

  const std::vector<Items>& inventory = ItemTrapRepository::Instance->response.data;
  if (const auto item = std::ranges::find(inventory, thrownName, &Items::name); item != inventory.end()) {
    // This provisional record lets the countdown start before the server answers.
    LogTrap record;
    record.trapType = supply->kind.trapType;
    record.createdDate = Culture::Date(Clock::UtcNow());
    trap.Get<ActiveTrapController>()->SetInfo(record);
    StartRoutine(TrappingRepository::Instance->TrappingPet(trap, item->id, place.x, place.y, place.z));
  }
  // This destroys the landed throwable, so it has to come after its position was read for the new
  // trap.
  RenewThrowable(*supply);
}

void TrapSceneController::RenewThrowable(TrapSupply& supply) {
  Destroy(supply.throwTrapClone);
  supply.throwTrapClone = Instantiate(supply.throwTrap, Camera::Main()->Object());
}

}  // namespace wyldra
