/*
 * Keeps the labels and the model on the pedestal in step with a pet list that PetStorageRepository
 * owns and may reload. While allowSpawn is set, Update waits for a pet and for the model list,
 * then makes the first model; from then on FollowReload compares the shown pet's id with modelOf
 * in each frame. Changing the pet replaces the model at once and leaves the labels to the next
 * Update.
 */
#include "collection/showcase/PetSelection.h"

#include "core/player/PetModelList.h"
#include "core/player/PetStorageRepository.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra {

namespace {

constexpr std::pair<std::string_view, Color> kRarityColors[] = {
    {"Common", Color::Hex(0xffffff)}, {"Uncommon", Color::Hex(0x67ddff)},  {"Rare", Color::Hex(0xff852a)},
    {"Epic", Color::Hex(0xf24ffa)},   {"Legendary", Color::Hex(0xfffa00)},
};

int PetCount() { return static_cast<int>(PetStorageRepository::Instance->response.data.size()); }

}  // namespace

void PetSelection::Start() { petModelList = FindByType<PetModelList>(); }

// The pointer leads into the repository's list, so fetch it anew rather than keep it across a
// reload.
const PetUsers* PetSelection::ShownPet() const {
  return currentPet < PetCount() ? &PetStorageRepository::Instance->response.data[currentPet] : nullptr;
}

void PetSelection::Update() {
  const PetUsers* pet = allowSpawn ? ShownPet() : FollowReload();
  if (!pet) return;
  // The labels do not wait for the model list: they show as soon as there is a pet.
  if (allowSpawn && !petModelList->PetModel.empty()) {
    allowSpawn = false;
    if (SpawnModel(*pet)) levelBG->SetActive(true);
  }
  ShowLabels(*pet);
}

// A transfer takes the pet off the list, and another comes to its place or none does.
const PetUsers* PetSelection::FollowReload() {
  if (PetCount() == 0) {
    Destroy(petClone);
    // Forgetting the id lets the same pet get a model again if it comes back to the list.
    modelOf.reset();
    return nullptr;
  }
  // With the index at 4 and a list cut to 3 pets, the last one, at 2, is shown.
  currentPet = std::min(currentPet, PetCount() - 1);
  const PetUsers& pet = *ShownPet();
  if (modelOf != pet.id) SpawnModel(pet);
  return &pet;
}

void PetSelection::ChangeNextPet() { ChangePet(currentPet + 1 < PetCount() ? currentPet + 1 : 0); }

// With 3 pets, index 0 wraps to 2, and a leftover index of 5 is first cut to 3 and gives 2 as
// well.
void PetSelection::ChangePreviousPet() {
  // A reload in this frame may have left `currentPet` past the end.
  ChangePet((currentPet > 0 ? std::min(currentPet, PetCount()) : PetCount()) - 1);
}

void PetSelection::ChangePet(int index) {
  // For an empty list the callers pass 0 or -1, neither of which is an entry.
  if (PetCount() == 0) return;
  currentPet = index;
  SpawnModel(*ShownPet());
}

bool PetSelection::SpawnModel(const PetUsers& pet) {
  Destroy(petClone);
  // Noted before the lookup, so that FollowReload does not try a pet without a model again in
  // every frame.
  modelOf = pet.id;
  const Template& model = petModelList->Find(pet.classPets, pet.rarity);
  if (!model) return false;
  petClone = Instantiate(model);
  petSpawnAudioSource->PlayOneShot(petSpawnAudioClip);
  return true;
}

void PetSelection::ShowLabels(const PetUsers& pet) {
  // A rarity that is not in the table leaves the colour of the pet before.
  for (const auto& [rarity, color] : kRarityColors) {
    if (pet.rarity == rarity) petRarity->color = color;
  }
  petHealth->text = "Health: " + Culture::Real(pet.health) + "/100";
  petSpeed->text = "Speed: " + Culture::Real(pet.speed);
  petStrength->text = "Power: " + Culture::Real(pet.power);
  petWeight->text = "Weight: " + Culture::Real(pet.weight) + " gram";
  petHeight->text = "Height: " + Culture::Real(pet.height) + " mm";
  petLevel->text = std::to_string(pet.level);
  petName->text = pet.name;
  petRarity->text = "- " + pet.rarity;
}

}  // namespace wyldra
