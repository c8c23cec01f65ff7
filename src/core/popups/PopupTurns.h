#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace wyldra {

/// Marks a popup or a full-screen sheet, so that a popup that opens by itself can wait until the player is
/// done with it. Only an active one counts.
class WatchedPopup : public Component {
 public:
  /// A popup is open at any scale above 0, a sheet while any of it is on the screen.
  enum class Kind { Scaled, Slid };

  Kind kind = Kind::Scaled;
  /// It was opened by the game, not by the player, the last time it opened.
  bool unbidden = false;

  bool IsOpen() const;
};

/// Popups that open from a reply rather than from a tap take turns with the player's own: while the player
/// has a popup or a sheet open, such a popup waits until all of them have closed, so that nothing that the
/// player is typing or tapping is covered or lost. A message that answers the player's own action is not such
/// a popup.
namespace PopupTurns {

/// Runs `open` now, or once the player has nothing open. A wait ends with `owner`.
void OpenWhenFree(Component& owner, std::function<void()> open);
/// Whether a popup or sheet that the player opened is open.
bool IsPlayerBusy();
/// Motion's note that something opens; it is the player's unless it opens through OpenWhenFree.
void NoteOpening(GameObject& object);

}  // namespace PopupTurns

}  // namespace wyldra
