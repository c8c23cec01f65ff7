/*
 * Drives the catch scene as a player would: walks until a pet spawns, turns the phone towards it,
 * swipes rings and closes the popups after a hit. The steps read the live PetCatchController to
 * learn whether a pet is out and where it stands, so they need the scene that EnterCatchScene
 * loads. CatchPet chains the walk, the throws and the popups.
 */
#include "support/CatchSteps.h"

#include "art/pets/Pets.h"
#include "catching/encounter/PetCatchController.h"
#include "catching/pets/PetAIWanderer.h"
#include "catching/requests/PetGenerateRepository.h"
#include "core/SceneNames.h"
#include "core/player/ItemRepository.h"
#include "platform/graphics/Camera.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/HubSteps.h"
#include "support/ShopSteps.h"

namespace wyldra::test {
namespace {

constexpr int kLongestWalk = 30;
constexpr int kMostThrows = 5;
constexpr Vec2 kRingOnScreen{540, 300};

// Heading about the vertical axis in degrees, with height ignored: 0 along +z, 90 along +x, so (1,
// 0, 1) gives 45.
float Bearing(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void EnterCatchScene(TestPlayer& player) {
  player.TapWhenReady("GotoPetCaptureScene");
  player.WaitForScene(kCatchScene);
  // The scene can be up before its replies are in, so both are awaited; a wild pet with id 0
  // counts as not yet arrived.
  player.WaitUntil(
      [] { return ItemRepository::Instance->reponses.IsOk() && PetGenerateRepository::WildPet().id != 0; },
      TestPlayer::kUsualTimeoutSeconds, "the rings and a wild pet");
  player.Wait(0.5f);
}

void WalkUntilPetAppears(TestPlayer& player) {
  // The check comes before each step, so a pet that is already out costs no walking. After 30
  // steps without one, the next check throws.
  for (int steps = 0; !player.Find<PetCatchController>().isSpawned; ++steps) {
    if (steps == kLongestWalk) throw PlayerError("No pet appears. " + player.Describe());
    player.Walk(1);
  }
  player.Wait(0.5f);
}

void FacePet(TestPlayer& player) {
  const GameObject& eye = Camera::Main()->Object();
  const Vec3 toPet = player.Find<PetCatchController>().petClone->Position() - eye.Position();
  // Turns by the difference of the headings: a pet at 30 and a camera at 10 give 20.
  player.Turn(Bearing(toPet) - Bearing(eye.Forward()), 0);
  player.Wait(0.1f);
}

void ThrowRing(TestPlayer& player, Vec2 pixels) { ThrowRingTo(player, kRingOnScreen + pixels); }

void ThrowRingTo(TestPlayer& player, Vec2 end) { player.Swipe(kRingOnScreen, end, 0.25f); }

void PinPet(TestPlayer& player, Vec3 place) {
  GameObject& pet = *player.Find<PetCatchController>().petClone;
  // Both movers are switched off before the pet is placed, so that neither carries it away again.
  // FacePet comes last because it reads the new position.
  pet.Get<PetAIWanderer>()->SetEnabled(false);
  pet.Get<NavMeshAgent>()->SetEnabled(false);
  pet.SetPosition(place);
  FacePet(player);
}

void ThrowRingAtPet(TestPlayer& player, float heightShare, float sideShare) {
  const GameObject& pet = *player.Find<PetCatchController>().petClone;
  const art::PetSize size = art::SizeOfPet(PetGenerateRepository::WildPet().name);
  const Camera& camera = Camera::Main();
  // The height is measured up from the pet's position. The width is twice the radius, so a
  // sideShare of 0.25 with a radius of 0.4 aims 0.2 to the right.
  const Vec3 aim = pet.Position() + heightShare * size.height * kUp +
                   sideShare * 2 * size.radius * camera.Object().Right();
  ThrowRingTo(player, Vec2(camera.WorldToScreen(aim)));
}

void HitPet(TestPlayer& player) {
  for (int throws = 0; player.Find<PetCatchController>().isSpawned; ++throws) {
    if (throws == kMostThrows) throw PlayerError("No ring hits the pet. " + player.Describe());
    // Aims afresh for each throw, since the pet may have moved. The wait after the swipe gives the
    // ring time to land before isSpawned is read again.
    FacePet(player);
    ThrowRing(player, {0, 600});
    player.Wait(1.5f);
  }
}

void CollectCatch(TestPlayer& player) {
  player.TapWhenReady("OpenRewardedItemAndCloseCongratulationPopUp");
  player.TapWhenReady("CloseRewardedItemPopUp");
  player.Wait(0.7f);
  SkipAdvert(player);
}

void CatchPet(TestPlayer& player) {
  WalkUntilPetAppears(player);
  HitPet(player);
  CollectCatch(player);
}

void LeaveCatchScene(TestPlayer& player) {
  player.TapWhenReady("UseRing");
  WaitForHub(player);
}

}  // namespace wyldra::test
