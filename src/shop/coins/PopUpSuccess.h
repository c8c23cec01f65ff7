/*
 * Opens and closes one popup for an exchange that went through and another for a lack of money.
 */
#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// The two outcomes of an exchange.
class PopUpSuccess : public Component {
 public:
  // BuyCoinRepository looks the component up by this name, so the scene's object has to carry it.
  static constexpr char kObjectName[] = "BuyCoinSuccess";

  Ref<GameObject> popupSuccess, popupError;

  void OpenBuySuccessPopUp() { Motion::Open(popupSuccess); }
  void CloseBuySuccessPopUp() { Motion::Close(popupSuccess, Motion::kQuickCloseSeconds); }
  void OpenBuyFaildPopUp() { Motion::Open(popupError); }
  void CloseBuyFaildPopUp() { Motion::Close(popupError, Motion::kQuickCloseSeconds); }

  void Start() override { Motion::Hide(popupSuccess); }
};

}  // namespace wyldra
