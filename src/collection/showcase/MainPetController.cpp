/*
 * Dresses the pet model in its element's coat and keeps it busy with randomly drawn clips. Awake
 * makes the first attempt at the coat, and Update repeats it until the shown pet's record is
 * there, since the list may arrive after the model. The clip is chosen by a countdown but applied
 * again in each frame.
 */
#include "collection/showcase/MainPetController.h"

#include "collection/showcase/PetSelection.h"
#include "core/helpers/ElementLook.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

namespace wyldra {

namespace {

struct Pastime {
  const char* clip;
  WrapMode wrapMode;
};
constexpr Pastime kPastimes[] = {{"Idle", WrapMode::Loop},
                                 {"Stand", WrapMode::Loop},
                                 {"Walk", WrapMode::Loop},
                                 {"Surprise", WrapMode::Once},
                                 {"Sleep", WrapMode::Once}};
/// A pet arrives with one of the first few, which loop.
constexpr int kOpeningPastimes = 3;

}  // namespace

// The model is drawn once before it starts, and must not flash in another element's coat.
void MainPetController::Awake() {
  petSelection = FindByType<PetSelection>();
  WearCoat();
}

void MainPetController::Start() {
  anim = FindByType<Animation>();
  randomAnimation = Random::Index(kOpeningPastimes);
}

void MainPetController::Update() {
  WearCoat();
  if (countDownTimer > 0) {
    countDownTimer -= Time::DeltaTime();
  } else {
    // The timer starts full, so the opening pastime gets its four seconds before the whole table,
    // with the two clips that play once, is drawn from. A draw may repeat the current pastime.
    countDownTimer = kClipSeconds;
    randomAnimation = Random::Index(std::size(kPastimes));
  }
  anim->wrapMode = kPastimes[randomAnimation].wrapMode;
  anim->CrossFade(kPastimes[randomAnimation].clip);
}

void MainPetController::WearCoat() {
  const PetUsers* pet = petSelection->ShownPet();
  if (canChangeTexture || !pet) return;
  WearElementMaterial(*bodyMesh, Object().name, materials, pet->element);
  WearElementTexture(*bodyMesh, bodyTexture, pet->element);
  // One try with textures assigned is final, even if none is named after the element.
  canChangeTexture = !bodyTexture.empty();
}

}  // namespace wyldra
