#pragma once

#include "play/requests/CareRepository.h"

namespace wyldra {

class BonusCanvasControl;

/// Tells the server that the pet on show was given the food in use.
class FeedingRepository : public CareRepository {
 public:
  static inline Ref<FeedingRepository> Instance;

  /// The last reply that the server took the meal with.
  FeedingRespone respone;

  /// For the food just thrown, if any.
  void Feeding(Ref<ItemSwipe> thrown = {}) { StartRoutine(SendFeeding(std::move(thrown))); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine SendFeeding(Ref<ItemSwipe> thrown);

  Ref<BonusCanvasControl> bonusCanvasControl;
};

}  // namespace wyldra
