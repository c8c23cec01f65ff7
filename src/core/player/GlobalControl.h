#pragma once

#include <string>

#include "core/player/PetFacts.h"
#include "core/records/Items.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// What one scene leaves for the next: the chosen pet, the way back from a shop and the advert counters. The
/// first one survives scene loads, so it wants a top-level object of its own; later ones destroy theirs.
class GlobalControl : public Component, public PetFacts {
 public:
  static inline Ref<GlobalControl> Instance;

  /// The chosen pet; 0 for none.
  int id = 0;
  /// The item shop's ring pack.
  Items items;

  // The routing flags: the ways to a shop in the hub and back. Each holds for one trip, which ends when the
  // player leaves the hub, by the way back or by any other road, a pause included.

  /// The play scene sent the player to the item shop.
  bool getShopItem = false;
  /// The trip to the shop began in the play, trap or catch scene.
  bool isPlaying = false;
  bool isBuyTraps = false;
  bool isBuyRing = false;
  /// The coin shop is to open when its offers arrive.
  bool isAmountCoin = false;
  /// The play scene runs without the camera picture.
  bool isNoneAR = false;

  /// Counted since the last automatic advert; see AutomaticAd::Count.
  int catchAmount = 0;
  int feedingAmount = 0;
  int battleAmountWin = 0;
  int battleAmountLost = 0;

  /// Chooses the pet.
  void GetDataPet(const PetUsers& petUsers);
  /// Clears the choice.
  void RestInforPet();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void EndTrip();

  /// The scene of the last frame.
  std::string scene;
};

}  // namespace wyldra
