#pragma once

#include "rewards/ShareSocial.h"
#include "scenes/common/SceneFrame.h"
#include "scenes/kit/Theme.h"

namespace wyldra::scenes {

/// Makes a button share a screenshot. The first call in a scene also gives the scene what sharing needs.
Button& BindShareButton(const SceneFrame& frame, Button& button);

/// The share button on the hud, beside the exit button.
Button& BuildShareButton(const SceneFrame& frame);

struct ShareNotice {
  /// What the game shows and hides. It starts hidden.
  GameObject& object;
  Button& close;
};
/// A band, `inset` from the top or bottom edge, that offers to share for a gift. It stands over the pieces
/// of `over`, the screen that it goes with, and under any popup above them.
ShareNotice BuildShareNotice(const SceneFrame& frame, std::string closeName, kit::Layer over,
                             Alignment edge = Alignment::Bottom, float inset = kit::kMargin);

}  // namespace wyldra::scenes
