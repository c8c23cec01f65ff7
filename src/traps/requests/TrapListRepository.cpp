#include "traps/requests/TrapListRepository.h"

#include <set>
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
  // Asked until it comes, so that the traps that the server holds come to stand.
  const TrapListResponse reply =
      co_await GetUntilAccepted<TrapListResponse>(Query(urlTrapList), "Trap List Error", claimStatusPopup);
  response = reply;
  StandTraps();
}

Routine TrapListRepository::ReloadTrapList() { co_await Load(claimStatusPopup); }

Task<bool> TrapListRepository::Load(Ref<ClaimStatusPopup> tell) {
  const auto reply = co_await Get<TrapListResponse>(Query(urlTrapList));
  if (!reply.Accepted("Trap List Error", tell)) co_return false;
  response = *reply;
  co_return true;
}

void TrapListRepository::StandTraps() {
  for (std::size_t i = 0; i < response.data.size(); ++i) StandTrap(i);
}

void TrapListRepository::StandTrap(std::size_t i) {
  const std::vector<Ref<GameObject>>& points = trapSceneController->SpawnPosition;
  const LogTrap& record = response.data[i];
  const TrapSupply* supply = trapSceneController->SupplyOf(record.name);
  if (!supply) return;
  GameObject& trap = Instantiate(supply->trapActive, points[i % points.size()]->Position());
  trapSceneController->ChangeActiveCount(+1);
  trap.localScale = Vec3(kTrapScale);
  trap.Get<ActiveTrapController>()->SetInfo(record);
}

void TrapListRepository::ShowTrapsAsServerHolds() { StartRoutine(MatchTheServer()); }

Routine TrapListRepository::MatchTheServer() {
  // It follows a failure that the player has been told of.
  if (!co_await Load(nullptr)) co_return;
  std::set<int> held, standing;
  for (const LogTrap& record : response.data) held.insert(record.id);
  for (const Ref<ActiveTrapController>& trap : FindAllByType<ActiveTrapController>()) {
    // A trap still waiting for its record, or one being claimed, is left to its own request.
    const int id = trap->trapInfo.id;
    if (id <= 0) continue;
    standing.insert(id);
    if (!held.contains(id) && !trap->IsClaimed()) trap->Withdraw();
  }
  for (std::size_t i = 0; i < response.data.size(); ++i) {
    if (!standing.contains(response.data[i].id)) StandTrap(i);
  }
}

}  // namespace wyldra
