#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class ClaimStatusPopup;
class LocalizedText;

/// Tells the player when the device is offline. Each token check consults the scene's checker, if it has one.
class ChecksInternet : public Component {
 public:
  static inline Ref<ChecksInternet> instance;

  Ref<ClaimStatusPopup> claimStatusPopup;
  /// The popup's own binding.
  Ref<LocalizedText> localizeEvent;

  bool CheckInternetConnection();

  void Awake() override { instance = this; }
};

}  // namespace wyldra
