#include "catching/pets/PetAIWanderer.h"

#include <array>

#include "catching/CatchTutorial.h"
#include "catching/requests/PetGenerateRepository.h"
#include "core/helpers/ElementLook.h"
#include "core/helpers/Lookup.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

namespace wyldra {
namespace {

constexpr float kShortestNapSeconds = 1.5f;
constexpr float kLongestNapSeconds = 3.5f;
/// How far from the mesh a drawn point may lie.
constexpr float kSampleDistance = 1;
/// Added to the rest of a sleeper's way, so that it wakes up as if arrived.
constexpr float kArrivalMargin = 1;

}  // namespace

void PetAIWanderer::Start() { agent = Object().Get<NavMeshAgent>(); }

void PetAIWanderer::Update() {
  if (!isAddTexuterToPets) AddTexuterToPets();
  if (agent->IsEnabled() && !isSleep && agent->RemainingDistance() <= agent->stoppingDistance) ChooseGait();
}

void PetAIWanderer::ChooseGait() {
  static constexpr std::array animStatusStart{
      kRun, kWalk, kRun, kWalk, kRun, kWalk, kWalk, kRun, kWalk, kRun, kWalk, kRun, kWalk, kWalk, kSleep,
      kRun, kWalk, kRun, kWalk, kRun, kWalk, kWalk, kRun, kWalk, kRun, kWalk, kRun, kWalk, kWalk, kWalk};
  std::string_view gait;
  do {
    gait = animStatusStart[Random::Index(animStatusStart.size())];
  } while (gait == kRun && CatchTutorial::IsUnfinished());

  isSleep = gait == kSleep;
  if (isSleep) {
    agent->speed = 0;
    Invoke(&PetAIWanderer::CountdownSleep, Random::Real(kShortestNapSeconds, kLongestNapSeconds));
  } else {
    agent->speed = gait == kRun ? speedRun : speedWalk;
  }
  // Left at its value from the last nap, this could exceed every way there is, and the pet would tread on the
  // spot.
  agent->stoppingDistance = 0;
  if (Vec3 destination; RandomPoint(centrePoint->Position(), range, destination))
    agent->SetDestination(destination);
  anim->CrossFade(gait);
}

bool PetAIWanderer::RandomPoint(Vec3 center, float radius, Vec3& result) const {
  const auto found = NavMesh::SamplePosition(center + radius * Random::InsideUnitSphere(), kSampleDistance);
  result = found.value_or(Vec3(0));
  if (!found) Loop(kStand);
  return found.has_value();
}

void PetAIWanderer::CountdownSleep() {
  isSleep = false;
  agent->stoppingDistance = agent->RemainingDistance() + kArrivalMargin;
}

void PetAIWanderer::AddTexuterToPets() {
  const std::string& element = PetGenerateRepository::WildPet().element;
  const bool hasMaterial =
      WearElementMaterial(bodyMesh, Object().name, materials, element) && FindNamed(materials, element);
  isAddTexuterToPets = WearElementTexture(bodyMesh, bodyTexture, element) || hasMaterial;
}

void PetAIWanderer::Halt() {
  Object().Get<NavMeshAgent>()->SetEnabled(false);
  isSleep = false;
  Loop(kStand);
}

}  // namespace wyldra
