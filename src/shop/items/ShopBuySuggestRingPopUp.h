#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Button;
class Text;

/// The catch scene's offer when the rings run out: the ring pack for its price, or rings for an advert.
class ShopBuySuggestRingPopUp : public Component {
 public:
  static inline Ref<ShopBuySuggestRingPopUp> instants;
  static Ref<ShopBuySuggestRingPopUp> GetInstant() { return instants; }

  Ref<Button> ads;
  Ref<Text> amountText, priceText;
  Ref<GameObject> popupSuccess;

  void OpenShopBuySuggestRingPopUp();
  void CloseShopBuySuggestRingPopUp();

  void Awake() override { instants = this; }
  void Start() override;
};

}  // namespace wyldra
