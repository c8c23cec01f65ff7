#pragma once

#include "core/records/PetUsers.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wyldra {

class AudioSource;
class PetModelList;
class Text;

/// Shows the owned pets in the hub, one at a time. A reload of the list changes the labels, but the model
/// only at the next change of pet.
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
  bool SpawnModel(const PetUsers& pet);
  void ShowLabels(const PetUsers& pet);

  Ref<PetModelList> petModelList;
  bool allowSpawn = true;
};

}  // namespace wyldra
