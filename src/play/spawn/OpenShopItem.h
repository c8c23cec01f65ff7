#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// The trip from the play scene to the hub's item shop.
class OpenShopItem : public Component {
 public:
  /// Leaves the pet on show as the chosen pet, so that the same one is here afterwards.
  void OpenShopItemInMain();
  /// Has the shop lead back here when it closes.
  void IsPlayingTrue();
};

}  // namespace wyldra
