/*
 * Fills the popup from the first event that EventRepository holds, read again at each opening. The
 * picture is loaded by a routine of its own, so the name and dates are set without waiting for it.
 */
#include "rewards/events/EventPopUp.h"

#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "platform/ui/Text.h"
#include "rewards/events/EventRepository.h"
#include "rewards/events/URLImageConvert.h"

namespace wyldra {
namespace {

std::string DateText(const std::string& serverDate) { return LocalTimeText(serverDate).value_or("?"); }

}  // namespace

void EventPopUp::Start() {
  imgConvert = FindByType<URLImageConvert>();
  CloseEventBackground();
  Motion::Hide(eventPopUp);
}

void EventPopUp::OpenEventPopUp() {
  Motion::Open(eventPopUp);
  const std::vector<Events>& events = EventRepository::Instance->responses.data;
  // The popup is already open here, so without events it keeps the texts and picture that it had.
  if (events.empty()) return;

  const Events& event = events.front();
  eventName->text = event.name;
  eventDate->text = "Start: " + DateText(event.startDate) + "\nEnd: " + DateText(event.endDate);
  // A picture without "http" anywhere in its text is taken as a path on the game's host, so
  // "/a.png" is loaded from HOST_BASE() + "/a.png".
  const bool isAddress = event.imageStart.find("http") != std::string::npos;
  StartRoutine(
      imgConvert->LoadImage(isAddress ? event.imageStart : HOST_BASE() + event.imageStart, eventImage));
}

void EventPopUp::CloseEventPopUp() {
  Motion::Close(eventPopUp);
  CloseEventBackground();
}

}  // namespace wyldra
