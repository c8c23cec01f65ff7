#include "rewards/events/EventRepository.h"

#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/popups/PopupTurns.h"
#include "rewards/events/EventPopUp.h"

namespace wyldra {

void EventRepository::Start() {
  eventPopUp = FindByType<EventPopUp>();
  claimStatusPopup = FindOn<ClaimStatusPopup>(ClaimStatusPopup::kObjectName);
  StartRoutine(ShowEvent());
}

Routine EventRepository::ShowEvent(bool untold) {
  const auto reply = co_await Get<EventResponses>(Query(urlEvent));
  if (!reply.Accepted("error", untold ? nullptr : claimStatusPopup)) {
    // The day is not used up, so the events are asked for again when the player has closed the message.
    if (untold) co_return;
    claimStatusPopup->ReloadWhenClosed(this, [events = Ref<EventRepository>(this)] {
      if (events) events->StartRoutine(events->ShowEvent(true));
    });
    co_return;
  }
  responses = *reply;
  // A reply without events uses the day up too.
  if (responses.data.empty()) {
    GamePlayerPrefs::getInstant().IsShowEvent();
    co_return;
  }
  // The day is used up as the popup opens, not as it starts to wait: a hub that closes while the player is
  // busy, as a change of language does, leaves it to the next.
  PopupTurns::OpenWhenFree(*this, [this] {
    if (!GamePlayerPrefs::getInstant().IsShowEvent()) return;
    eventPopUp->OpenEventBackground();
    eventPopUp->OpenEventPopUp();
  });
}

}  // namespace wyldra
