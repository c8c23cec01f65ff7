#pragma once

#include "core/replies/RewardReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class EventPopUp;

/// Fetches today's events when the hub starts, and has the first one shown once in a UTC day.
class EventRepository : public RepositoryBase {
 public:
  static constexpr char urlEvent[] = "/Event/GetListEventToday";
  static inline Ref<EventRepository> Instance;

  EventResponses responses;

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  /// One that is `untold` tells the player nothing of a failure: they have been told already.
  Routine ShowEvent(bool untold = false);

  Ref<EventPopUp> eventPopUp;
  Ref<ClaimStatusPopup> claimStatusPopup;
};

}  // namespace wyldra
