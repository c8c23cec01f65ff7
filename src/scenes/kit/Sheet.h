#pragma once

#include <string>

#include "platform/ui/Canvas.h"
#include "scenes/kit/Controls.h"

namespace wyldra::kit {

/// The top-level object that a scene's screen pieces go under.
GameObject& ScreenCanvas(std::string name = "Canvas");
/// Makes `object` a canvas that stands in the world, `width` world units wide.
GameObject& MakeWorldCanvas(GameObject& object, Vec2 size, float width);
/// Puts `object` and its children on a layer, or that many steps above it.
GameObject& Lifted(GameObject& object, Layer layer, int steps = 0);
/// For what goes with the pieces of one layer: it stands over all of them, a popup's dimming included, and
/// beneath the next layer up, so that any later popup still dims and blocks it.
GameObject& LiftedOver(GameObject& object, Layer layer);
/// The parent's rectangle, less whatever the phone lays over the top of the screen.
GameObject& SafeGroup(GameObject& parent, std::string name);

/// Where a sheet waits while it is closed.
enum class Parked { Right, Below };

/// A full-screen panel with a title bar, which the game slides in and out.
struct Sheet {
  /// What the game slides. It has the sheet's name.
  GameObject& panel;
  /// The title bar; its right end is free for a counter or two.
  GameObject& bar;
  /// Everything below the bar, inside the margins.
  GameObject& body;
  Button& close;
  Text& title;
};

Sheet MakeSheet(GameObject& canvas, std::string name, const std::string& titleKey, std::string closeName,
                Parked parked, Tone tone = Tone::Violet, Layer layer = Layer::Sheet);

}  // namespace wyldra::kit
