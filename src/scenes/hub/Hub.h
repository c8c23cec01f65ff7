#pragma once

#include "collection/BonusCanvasControl.h"
#include "scenes/common/SceneFrame.h"

namespace wyldra::scenes {

/// The main scene's frame and buttons, which its panels wire themselves to.
struct Hub : PlayerScene {
  /// The level badge and the two counters along the top.
  Ref<Button> profile, gold, diamonds;
  /// Down the left side.
  Ref<Button> daily, awards, giftCode, leaderboard, share;
  /// Down the right side.
  Ref<Button> shop, pets, bag, settings, help;
  /// Along the bottom; these already lead to their scenes.
  Ref<Button> catching, play, traps, battle;
  /// Between the pedestal and the bottom buttons, for the shown pet's card.
  Ref<GameObject> petCardArea;
  /// The bonus popup, and its one button.
  Ref<BonusCanvasControl> bonus;
  Ref<Button> collectBonus;
};

void BuildMainScene();

}  // namespace wyldra::scenes
