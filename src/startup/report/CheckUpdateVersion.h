#pragma once

#include "core/helpers/Motion.h"
#include "core/popups/PopupTurns.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// The notice that this version is too old. It waits, active but at scale 0, for the start-game report.
class CheckUpdateVersion : public Component {
 public:
  Ref<GameObject> popupUpdate;

  void CheckingUpdate(bool isMushUpdate) {
    if (isMushUpdate) {
      PopupTurns::OpenWhenFree(*this, [this] { Motion::Open(popupUpdate); });
    } else {
      popupUpdate->SetActive(false);
    }
  }
};

}  // namespace wyldra
