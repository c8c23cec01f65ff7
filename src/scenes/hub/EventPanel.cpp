/*
 * Builds the popup for today's event, with a picture, a name, a date and a button to dismiss it.
 * EventPopUp sits on the game manager, not on the frame, so it is given the frame and the backdrop
 * explicitly.
 */
#include "rewards/events/EventPopUp.h"
#include "rewards/events/EventRepository.h"
#include "rewards/events/LoginCountRepository.h"
#include "rewards/events/URLImageConvert.h"
#include "scenes/hub/RewardPanels.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {
using namespace kit;

void BuildEventPopup(Hub& hub) {
  // A downloaded picture is stretched to this, which is 8 to 5.
  constexpr Vec2 kPictureSize{800, 500};
  const Popup popup = MakePopup(hub.canvas, "EventPopUp", "Today's event", Layer::Popup, Tone::Orange);
  EventPopUp& event = hub.gameManager.Add<EventPopUp>();
  event.eventPopUp = popup.frame;
  event.eventBackground = popup.backdrop;

  // The mount is kGap higher than the picture centred in it, so half of that gap shows above and
  // half below.
  GameObject& mount = Tile(popup.body, High(kPictureSize.y + kGap), kTan).Object();
  // The flag stands in until a picture arrives.
  event.eventImage = kit::Portrait(mount, At(Alignment::Center, kPictureSize), "flag");
  event.eventName = Label(popup.body, High(90), kHeading);
  event.eventDate = Label(Tile(popup.body, High(140)).Object(), Fill(8), kBody.Sized(40));
  popup.Action("CloseEventPopUp", "Let's go!").onClick.Add(event, &EventPopUp::CloseEventPopUp);

  hub.gameManager.Add<URLImageConvert>();
  hub.gameManager.Add<EventRepository>();
  hub.gameManager.Add<LoginCountRepository>();
}

}  // namespace wyldra::scenes
