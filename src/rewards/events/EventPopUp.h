/*
 * A popup and its background, which are opened by separate calls but close together:
 * CloseEventPopUp also switches the background off, while OpenEventPopUp leaves it as it is.
 */
#pragma once

#include "core/requests/RepositoryBase.h"

namespace wyldra {

class Image;
class Text;
class URLImageConvert;

/// Shows the first of EventRepository's events.
class EventPopUp : public RepositoryBase {
 public:
  Ref<GameObject> eventPopUp, eventBackground;
  Ref<Image> eventImage;
  Ref<Text> eventName, eventDate;

  void OpenEventPopUp();
  void CloseEventPopUp();
  void OpenEventBackground() { eventBackground->SetActive(true); }
  void CloseEventBackground() { eventBackground->SetActive(false); }

  void Start() override;

 private:
  Ref<URLImageConvert> imgConvert;
};

}  // namespace wyldra
