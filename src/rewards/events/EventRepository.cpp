#include "rewards/events/EventRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/popups/PopupTurns.h"
#include "rewards/events/EventPopUp.h"

namespace wyldra {

void EventRepository::Start() {
  eventPopUp = FindByType<EventPopUp>();
  StartRoutine(ShowEvent());
}

Routine EventRepository::ShowEvent() {
  const auto reply = co_await Get<EventResponses>(Query(urlEvent));
  if (!reply.Check("error")) co_return;
  responses = *reply;
  // In this order: a reply without events uses the day up too.
  if (!GamePlayerPrefs::getInstant().IsShowEvent() || responses.data.empty()) co_return;
  PopupTurns::OpenWhenFree(*this, [this] {
    eventPopUp->OpenEventBackground();
    eventPopUp->OpenEventPopUp();
  });
}

}  // namespace wyldra
