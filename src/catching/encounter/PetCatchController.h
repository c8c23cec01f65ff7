#pragma once

#include <chrono>

#include "platform/audio/AudioSource.h"

namespace wyldra {

class CheckingInsence;
class Pedometer;
class PetCatchCanvasManager;
class PetModelList;
class RingCount;
class SwitchModeCamController;
class ToturialCatchingPet;

/// The course of a catch. Enough steps bring a wild pet; a ring that hits it catches it or lets it escape, by
/// a roll drawn when it appeared; unhit, it leaves after a while. There is one wild pet at a time.
class PetCatchController : public Component {
 public:
  /// From a hit until the player learns its outcome.
  static constexpr float kSuspenseSeconds = 10;
  /// How long an unhit pet stays.
  static constexpr float kStaySeconds = 45;
  static constexpr float kStayAfterCatchSeconds = 60;
  /// Between a throw and the next ring, for InstantiateRing.
  static constexpr float kReloadSeconds = 4;
  /// A new player's first catches need two steps, appear at the spawn point and cannot fail.
  static constexpr int kEasyCatches = 4;

  /// The camera mode switches these three. Rings are held under `parent`.
  Ref<GameObject> getPositionSpawnPet, parent, groundParent;
  /// Its height places the effects of a hit.
  Ref<GameObject> ground;
  Ref<GameObject> tranformOfRingNoneAR;
  Template ring, normalRing, succeedCatchVFX;
  Ref<AudioSource> mainSoundSource;
  AudioClipRef ringSpawnSound, petSpawnSound, petCatchSound, congratulationSound;
  Ref<ToturialCatchingPet> toturialCatchingPet;
  Ref<SwitchModeCamController> switchModeCamController;

  Ref<GameObject> petClone;
  /// The steps that bring the next pet.
  int randomSteps = 0;
  /// The present pet's roll.
  int randomPercent = 0;
  /// Seconds until the present pet leaves.
  float timer = kStaySeconds;
  int boxCount = 999;
  int totalPetCatchedInToturial = 0;
  bool petCanBeSpawn = true;
  /// A pet is present and unhit.
  bool isSpawned = false;
  /// The next ring to touch the pet counts.
  bool canCatchPet = true;
  /// Set by the rings.
  bool isThrown = false;
  bool isCollided = false;
  bool allowRingSpawn = true;

  int SetRandomStep();
  void SetRandomPercent();
  void CaculateTime();
  void CalculatePetSpawn();
  /// Starts the walk to the next pet, which will stay that long.
  void AwaitNextPet(float staySeconds);
  /// Ends a catch that the server did not confirm, as an escape.
  void LosePet();
  void ReSpawnPet();
  void PlayCongratulationMusic();

  /// Sees that the active camera holds one ring while the player has any, and none otherwise.
  void ReadyRing();
  /// Replaces a thrown ring after a delay. To be called every frame.
  void InstantiateRing();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool IsEasy() const;
  void SpawnPet();
  Vec3 DrawSpawnPosition() const;
  void HandleHit();
  void CountDownToLeaving();
  void RequestWildPet();
  GameObject& CreateRing() const;
  void Play(const AudioClipRef& sound) const;

  Ref<Pedometer> pedometer;
  Ref<PetModelList> petModelList;
  Ref<PetCatchCanvasManager> canvasManager;
  Ref<CheckingInsence> checkingInsence;
  Ref<RingCount> ringCount;
  Ref<GameObject> ringClone;
  float thrownTimer = kReloadSeconds;
  bool isNoBoxLeft = false;
  /// From the stored reference moment to the last spawn.
  std::chrono::duration<double, std::chrono::minutes::period> time{0};
};

}  // namespace wyldra
