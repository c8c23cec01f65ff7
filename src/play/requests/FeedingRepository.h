#pragma once

#include "core/replies/PetReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class BonusCanvasControl;

/// Tells the server that the pet on show was given the food in use.
class FeedingRepository : public RepositoryBase {
 public:
  static inline Ref<FeedingRepository> Instance;

  /// The last reply, whatever its code.
  FeedingRespone respone;

  void Feeding() { StartRoutine(SendFeeding()); }

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  Routine SendFeeding();

  Ref<BonusCanvasControl> bonusCanvasControl;
};

}  // namespace wyldra
