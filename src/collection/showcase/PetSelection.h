#pragma once

#include <optional>

#include "core/records/PetUsers.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wyldra {

class AudioSource;
class PetModelList;
class Text;

/// Shows the owned pets in the hub, one at a time. A reload of the list refreshes the labels; the model
/// changes with it only when another pet has come to the shown place, and a list that has grown too short
/// shows its last pet, so that the pedestal never keeps a pet that has gone.
class PetSelection : public Component {
 public:
  Ref<Text> petSpeed, petStrength, petWeight, petHeight, petLevel, petName, petRarity, petHealth;
  /// Shown with the first model.
  Ref<GameObject> levelBG;
  Ref<AudioSource> petSpawnAudioSource;
  AudioClipRef petSpawnAudioClip;
  int currentPet = 0;
  Ref<GameObject> petClone;

  /// Null while the list has no entry at `currentPet`.
  const PetUsers* ShownPet() const;
  void ChangeNextPet();
  void ChangePreviousPet();

  void Start() override;
  void Update() override;

 private:
  void ChangePet(int index);
  /// Keeps the pedestal to the list as it now is: the pet at `currentPet`, or null when there is none.
  const PetUsers* FollowReload();
  bool SpawnModel(const PetUsers& pet);
  void ShowLabels(const PetUsers& pet);

  Ref<PetModelList> petModelList;
  bool allowSpawn = true;
  /// The owned-pet id that the pedestal was last made for, whether or not it has a model.
  std::optional<int> modelOf;
};

}  // namespace wyldra
