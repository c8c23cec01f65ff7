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
  Routine ShowEvent();

  Ref<EventPopUp> eventPopUp;
};

}  // namespace wyldra
