#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class DiamondAndGoldShopManager;

/// Says for a moment that a purchase was refused, while the gem and gold panel opens behind it.
class NotEnoughPopUp : public Component {
 public:
  static constexpr char kObjectName[] = "NotEnoughPopUp";

  Ref<GameObject> notEnoughPopUp;

  void OpenNotEnoughPopUp();
  void CloseNotEnoughPopUp();

  void Start() override;

 private:
  Ref<DiamondAndGoldShopManager> goldDiamondShop;
};

}  // namespace wyldra
