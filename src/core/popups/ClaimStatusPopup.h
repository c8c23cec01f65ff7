#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Features.h"
#include "core/Texts.h"
#include "platform/scene/Component.h"

namespace wyldra {

class LocalizedText;
class Text;

/// A scene's message popup.
class ClaimStatusPopup : public Component {
 public:
  /// The object of each scene's message popup.
  static constexpr char kObjectName[] = "ClaimStatusPopUp";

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
  /// Runs `reload` once, when the player closes the message: a load that the scene made by itself and whose
  /// failure the message tells is tried again then, so that the screen comes to show what the server holds.
  /// A message closed offline leaves the reload until the phone is online again. A load of the same `owner`
  /// that is waiting to be reloaded already is reloaded once.
  void ReloadWhenClosed(const void* owner, std::function<void()> reload);

  void Awake() override;

 private:
  struct Reload {
    const void* owner;
    std::function<void()> run;
  };
  static void Add(std::vector<Reload>& list, Reload reload);
  Routine ReloadWhenOnline();

  std::vector<Reload> reloads;
  std::vector<Reload> reloadsWhenOnline;
};

}  // namespace wyldra
