#include "traps/requests/TrapListRepository.h"

#include <utility>

#include "traps/TrapSceneController.h"
#include "traps/placed/ActiveTrapController.h"

namespace wyldra {

namespace {

constexpr char urlTrapList[] = "/LogTrap/GetTrapList";
constexpr float kTrapScale = 2;

}  // namespace

void TrapListRepository::Start() {
  trapSceneController = FindByType<TrapSceneController>();
  StartRoutine(GetTrapList());
}

Routine TrapListRepository::GetTrapList() {
  if (!std::exchange(trapSceneController->firstTimeCalled, false)) co_await NextFrame();
  const bool loaded = co_await Load();
  if (loaded) StandTraps();
}

Routine TrapListRepository::ReloadTrapList() { co_await Load(); }

Task<bool> TrapListRepository::Load() {
  const auto reply = co_await Get<TrapListResponse>(Query(urlTrapList));
  if (!reply.Check("Trap List Error", claimStatusPopup)) co_return false;
  response = *reply;
  co_return true;
}

void TrapListRepository::StandTraps() {
  const std::vector<Ref<GameObject>>& points = trapSceneController->SpawnPosition;
  for (std::size_t i = 0; i < response.data.size(); ++i) {
    const LogTrap& record = response.data[i];
    const TrapSupply* supply = trapSceneController->SupplyOf(record.name);
    if (!supply) continue;
    GameObject& trap = Instantiate(supply->trapActive, points[i % points.size()]->Position());
    trapSceneController->ChangeActiveCount(+1);
    trap.localScale = Vec3(kTrapScale);
    trap.Get<ActiveTrapController>()->SetInfo(record);
  }
}

}  // namespace wyldra
