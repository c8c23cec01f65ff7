/*
 * Builds the pet's surroundings in steps that depend on one another: the ground first, since the
 * marker and the pet are both set down on `groundClone`. A new pet starts as a child of the
 * camera, and a routine releases it shortly afterwards.
 */
#include "play/spawn/PetPlacer.h"

#include "core/helpers/Lookup.h"
#include "core/player/PetIsPlaying.h"
#include "play/PlayNames.h"
#include "play/Steering.h"
#include "play/camera/SwitchCamera.h"

namespace wyldra {
namespace {

// Added to the given point, so a camera at height 2 gets its ground at height -3.
constexpr Vec3 kGroundOffset{0, -5, 0};
constexpr float kHeldByCameraSeconds = 0.1f;

}  // namespace

void PetPlacer::PlaceGroundBelow(const GameObject& point, Quat rotation) {
  groundClone = Instantiate(groundPrefabs, point.Position() + kGroundOffset, rotation);
}

void PetPlacer::InstantiateplayerPosition() {
  Instantiate(cubePlacePrefabs, OnGround(FindByTag(PlayTag::kComeInPlace), groundClone), kNoRotation);
}

Ref<GameObject> PetPlacer::PlacePet() {
  const PetIsPlaying& record = PetIsPlaying::instance;
  const Template& model = FindTemplate(petPrefabs, PetModelName(record.classPets, record.rarity));
  if (!model) return {};
  GameObject& pet =
      Instantiate(model, OnGround(FindByTag(PlayTag::kSpawnPlace), groundClone), Euler(0, 180, 0));
  switchCamera->pet = pet;
  pet.SetParent(FindByName(PlayObject::kCamera));
  StartRoutine(PetOutParent(pet));
  return pet;
}

Routine PetPlacer::PetOutParent(Ref<GameObject> pet) {
  co_await WaitForSeconds(kHeldByCameraSeconds);
  // The pet may have been replaced, and so destroyed, during the wait.
  if (pet) pet->Detach();
}

}  // namespace wyldra
