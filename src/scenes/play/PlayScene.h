#pragma once

#include "scenes/common/SceneFrame.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

/// The play scene while it is being built. Each panel adds its buttons to the columns along the screen's
/// sides.
struct PlayScene : PlayerScene {
  GameObject& leftColumn;
  GameObject& rightColumn;
  /// The buttons along the bottom, with the pickers over them.
  GameObject& actions;
};

/// Tags the columns of buttons along the screen's sides, which what floats in the world keeps clear of.
inline constexpr char kSideColumnTag[] = "SideColumn";

/// The experience and health counters, along the top right.
inline constexpr Vec2 kCounterSize{290, 80};
inline constexpr float kCounterInset = kit::kMargin + 24;  // From the top.

/// The food and toy buttons, in the bottom corners.
inline constexpr float kActionSide = 216;
inline constexpr float kAboveActions = kActionSide + kit::kMargin + kit::kGap;
/// For a side button above one of the two.
inline kit::Box AboveAction(Alignment corner) {
  return kit::At(corner, kit::kSideButtonSize,
                 {kit::kMargin + (kActionSide - kit::kSideButtonSize.x) / 2, kAboveActions});
}

void BuildPlayScene();

/// Makes the button start the trip to the item shop and back.
void LeadToShop(Button& button);

/// The worlds, both cameras and what switches between them.
void BuildViews(const PlayScene& scene);
/// The food and toy buttons with their pickers, the count, the bell and the tutorial. Needs the views.
void BuildPickers(const PlayScene& scene);
/// The stat labels, the information popup and the answers to a level-up.
void BuildPetPanel(const PlayScene& scene);

}  // namespace wyldra::scenes
