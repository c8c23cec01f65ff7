#pragma once

#include <string>

#include "scenes/kit/Controls.h"

namespace wyldra::kit {

/// A titled card in the middle of the screen, as tall as what is put into it. While its frame is shown and
/// scaled up, it dims and blocks what is behind; while it shrinks away, its buttons are already dead.
struct Popup {
  /// What the game scales, or shows and hides. It has the popup's name, and starts at scale 0.
  GameObject& frame;
  /// A column, 820 wide.
  GameObject& body;
  /// The dimming; it looks after itself, but the game may show and hide it too.
  GameObject& backdrop;
  Text& title;

  /// The red cross on the top right corner.
  Button& CloseButton(std::string name) const;
  /// A paragraph of the body. An empty key leaves the text to the game.
  Text& Message(const std::string& key, float height = 200) const;
  /// A large picture on a sunburst, in the body.
  Image& Prize(const std::string& icon, float height = 380) const;
  /// One button, centred at the end of the body.
  Button& Action(std::string name, const std::string& key, Tone tone = Tone::Green) const;
  /// For a popup that the game shows and hides instead of scaling: starts hidden, and pops up when shown.
  void OpenByShowing() const;
};

/// An empty key leaves the title to the game.
Popup MakePopup(GameObject& canvas, std::string name, const std::string& titleKey, Layer layer = Layer::Popup,
                Tone tone = Tone::Violet);

}  // namespace wyldra::kit
