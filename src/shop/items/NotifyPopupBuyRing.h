/*
 * Opens and closes the popup that BuyItem() shows once the server has accepted a ring pack.
 */
#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// Confirms a ring pack bought in the catch scene.
class NotifyPopupBuyRing : public Component {
 public:
  static inline Ref<NotifyPopupBuyRing> instants;
  static Ref<NotifyPopupBuyRing> GetInstant() { return instants; }

  Ref<GameObject> popupSuccess;

  void OpenBuySuccessPopUp() { Motion::Open(popupSuccess); }
  void CloseBuySuccessPopUp() { Motion::Close(popupSuccess, Motion::kQuickCloseSeconds); }

  // BuyItem() reaches the popup through instants, so this has to run before a purchase succeeds.
  void Awake() override { instants = this; }
  void Start() override { Motion::Hide(popupSuccess); }
};

}  // namespace wyldra
