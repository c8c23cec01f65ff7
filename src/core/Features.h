#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"
#include "platform/services/AdService.h"

namespace wyldra {

// What the shared code needs of the features, which it may not include. Each names the class that implements
// it. The two that are looked up in the scene are components, to be derived from in place of Component.

/// RingCount.
class RingCounter {
 public:
  virtual ~RingCounter() = default;
  /// Takes over the inventory's ring item and shows the count; at 0 it also shows the buy button.
  virtual void SetRings(int itemUserId, int count) = 0;
};

/// InventoryController.
class InventoryPanel {
 public:
  virtual ~InventoryPanel() = default;
  virtual void OpenInventoryCanvas() = 0;
};

/// AchievementRepository.
class AchievementList {
 public:
  virtual ~AchievementList() = default;
  virtual void GetAchievement() = 0;
  /// The same, after a failure that the player has been told of: it tells of none of its own.
  virtual void GetAchievementQuietly() = 0;
};

/// ActiveTrapController.
class TappableTrap {
 public:
  virtual ~TappableTrap() = default;
  /// Enables the trap's box collider again.
  virtual void AllowTaps() = 0;
};

/// PWPpetInformation.
class PetInformationPanel : public Component {
 public:
  virtual void ResetInformation() = 0;
};

/// HealthAndExpProccess.
class StatLabels : public Component {
 public:
  /// Shows the experience and health of PetIsPlaying::instance.
  virtual void ChangeEXPAndHealthByChangePet() = 0;
};

/// UserInforRwpRepository, which sets `current` when it wakes.
class CrystalSource {
 public:
  static inline Ref<CrystalSource> current;

  virtual ~CrystalSource() = default;
  /// The crystals in the play scene's last player-record reply.
  virtual int NumCrystals() const = 0;
};

/// The banner that BannerAdController requested last. It outlives that controller's scene.
class Banner {
 public:
  static inline PerRun<std::unique_ptr<BannerView>> view;

  /// Works in any scene, and does nothing without a banner.
  static void Remove() { view->reset(); }
};

/// RewardedAdController, which sets `current` when it wakes.
class AutomaticAd {
 public:
  static inline Ref<AutomaticAd> current;

  /// Adds one to a counter of GlobalControl. When it reaches `every` it starts over and an advert is shown.
  static void Count(int& counter, int every) {
    if (++counter < every) return;
    counter = 0;
    if (current) current->ShowAutomaticAd();
  }

  virtual ~AutomaticAd() = default;
  virtual void ShowAutomaticAd() = 0;
};

}  // namespace wyldra
