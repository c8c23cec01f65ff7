#include "bench/SceneBenchmark.h"
#include "catching/encounter/PetCatchController.h"
#include "catching/rings/RingCount.h"
#include "platform/math/Random.h"
#include "support/CatchSteps.h"
#include "support/HubSteps.h"

namespace wyldra::test {
namespace {

void ReachCameraPicture(Sandbox& sandbox) {
  SignInAsGuest(sandbox.player);
  EnterCatchScene(sandbox.player);
}

void ReachMeadow(Sandbox& sandbox) {
  ReachCameraPicture(sandbox);
  sandbox.player.Tap("SwitchModeCamera");
}

BENCHMARK_CAPTURE(SceneFrames, CatchInCameraPicture, ReachCameraPicture, CatchPet)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, CatchInMeadow, ReachMeadow, CatchPet)->Apply(Once);

/// A camera that moves is the dearest to draw for.
void LookAround(TestPlayer& player) {
  for (int step = 0; step < 180; ++step) player.Turn(2, 0);
}

void ReachPetInMeadow(Sandbox& sandbox) {
  ReachMeadow(sandbox);
  WalkUntilPetAppears(sandbox.player);
}

BENCHMARK_CAPTURE(SceneFrames, TurningInCameraPicture, ReachCameraPicture, LookAround)->Apply(Once);
BENCHMARK_CAPTURE(SceneFrames, TurningInMeadow, ReachPetInMeadow, LookAround)->Apply(Once);

enum class Quarry { Easy, Roaming };

/// Catches the first pet, and ends the easy catches of a new player, so that the next pets roam.
void LetPetsRoam(TestPlayer& player) {
  CatchPet(player);
  player.Find<PetCatchController>().totalPetCatchedInToturial = PetCatchController::kEasyCatches;
}

/// After the throws at a pet, with the controller kept from them: the pet leaves unhit, and the controller
/// takes over again.
void SendPetAway(TestPlayer& player, PetCatchController& catcher) {
  catcher.isCollided = false;
  catcher.timer = 0;
  catcher.SetEnabled(true);
  player.Wait(1);
}

/// The percentage of swipes of each length that hit, up to 8 degrees off straight up. The player turns to
/// face a roaming pet first, but not an easy one.
void RingHitRate(benchmark::State& state, void (*reach)(Sandbox&), Quarry quarry) {
  constexpr int kPets = 20;
  constexpr int kLengths[] = {200, 300, 400, 500, 600, 700, 900};
  constexpr float kWobbleDegrees = 8;
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  reach(sandbox);
  PetCatchController& catcher = player.Find<PetCatchController>();
  player.Find<RingCount>().AddBuyRing(kPets * std::size(kLengths));
  if (quarry == Quarry::Roaming) LetPetsRoam(player);

  RandomGenerator hand;
  for (auto _ : state) {
    for (int pet = 0; pet < kPets; ++pet) {
      WalkUntilPetAppears(player);
      // Kept from the controller, a hit leaves the pet wandering for the next throw.
      catcher.SetEnabled(false);
      for (const int length : kLengths) {
        if (quarry == Quarry::Roaming) FacePet(player);
        catcher.canCatchPet = true;
        const float angle = glm::radians(hand.Real(-kWobbleDegrees, kWobbleDegrees));
        ThrowRing(player, static_cast<float>(length) * Vec2(std::sin(angle), std::cos(angle)));
        player.Wait(3);
        state.counters[std::to_string(length) + "px_percent"] += catcher.canCatchPet ? 0 : 100.0 / kPets;
      }
      SendPetAway(player, catcher);
    }
  }
}

/// How far from the player a pet may stand, in metres.
struct Depth {
  const char* name;
  float nearest, farthest;
};
constexpr Depth kDepths[] = {{"near", 4.5f, 5.5f}, {"middle", 6.5f, 7.5f}, {"far", 8.5f, 11}};

/// A point of the roaming pets' field at that depth, all of which the scene keeps in front of the player.
Vec3 PlaceOnField(RandomGenerator& field, const Depth& depth) {
  constexpr float kHalfWidth = 6.5f, kFarSide = 9;
  for (;;) {
    const float bearing = field.Real(-kPi / 2, kPi / 2);
    const Vec3 place =
        field.Real(depth.nearest, depth.farthest) * Vec3(std::sin(bearing), 0, std::cos(bearing));
    if (std::abs(place.x) <= kHalfWidth && place.z <= kFarSide) return place;
  }
}

/// The percentage of swipes from the ring that hit a pet standing at each depth of the field, when they end
/// on it: low, in the middle or high on its body, to its left, in its middle or to its right. The player
/// turns to face the pet first.
void AimedRingHitRate(benchmark::State& state, void (*reach)(Sandbox&)) {
  constexpr int kPets = 12;
  constexpr float kHeights[] = {0.25f, 0.5f, 0.75f};
  constexpr float kSides[] = {-0.25f, 0, 0.25f};
  constexpr int kThrowsPerDepth = kPets * std::size(kHeights) * std::size(kSides);
  Sandbox sandbox;
  TestPlayer& player = sandbox.player;
  reach(sandbox);
  PetCatchController& catcher = player.Find<PetCatchController>();
  player.Find<RingCount>().AddBuyRing(std::size(kDepths) * kThrowsPerDepth);
  LetPetsRoam(player);

  RandomGenerator field;
  for (auto _ : state) {
    for (int pet = 0; pet < kPets; ++pet) {
      WalkUntilPetAppears(player);
      catcher.SetEnabled(false);
      // Once it has taken its first look around.
      player.Wait(3);
      for (const Depth& depth : kDepths) {
        PinPet(player, PlaceOnField(field, depth));
        for (const float height : kHeights) {
          for (const float side : kSides) {
            catcher.canCatchPet = true;
            ThrowRingAtPet(player, height, side);
            player.Wait(3);
            state.counters[std::string(depth.name) + "_percent"] +=
                catcher.canCatchPet ? 0 : 100.0 / kThrowsPerDepth;
          }
        }
      }
      SendPetAway(player, catcher);
    }
  }
}

BENCHMARK_CAPTURE(RingHitRate, EasyInCameraPicture, ReachCameraPicture, Quarry::Easy)->Apply(Once);
BENCHMARK_CAPTURE(RingHitRate, EasyInMeadow, ReachMeadow, Quarry::Easy)->Apply(Once);
BENCHMARK_CAPTURE(RingHitRate, RoamingInCameraPicture, ReachCameraPicture, Quarry::Roaming)->Apply(Once);
BENCHMARK_CAPTURE(RingHitRate, RoamingInMeadow, ReachMeadow, Quarry::Roaming)->Apply(Once);
BENCHMARK_CAPTURE(AimedRingHitRate, InCameraPicture, ReachCameraPicture)->Apply(Once);
BENCHMARK_CAPTURE(AimedRingHitRate, InMeadow, ReachMeadow)->Apply(Once);

}  // namespace
}  // namespace wyldra::test
