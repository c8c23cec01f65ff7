#pragma once

#include <string>

#include "core/Features.h"
#include "core/Texts.h"
#include "platform/scene/Component.h"

namespace wyldra {

class LocalizedText;
class Text;

/// A scene's message popup.
class ClaimStatusPopup : public Component {
 public:
  Ref<GameObject> popUp;
  Ref<Text> statusClaim;
  /// The one binding of `statusClaim`: a feature that points "its" binding at a message is wired to this one.
  Ref<LocalizedText> localize;
  /// The trap that the player tapped, which takes taps again when the popup closes.
  Ref<TappableTrap> activeTrapController;

  /// Shows the text as it is, or in the player's language when it is one of the messages of Texts.h; a blank
  /// text shows `kServerError`. The binding forgets any earlier entry, so refreshing it never brings an old
  /// message back.
  void OpenPopUp(const std::string& status);
  /// Shows the entry of that key.
  void OpenLocalized(const std::string& status, const char* table = kGuiMain);
  void ClosePopUp();

  void Awake() override;
};

}  // namespace wyldra
