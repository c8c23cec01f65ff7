#pragma once

#include "scenes/common/SceneFrame.h"

namespace wyldra::scenes {

/// The play scene while it is being built. Each panel adds its buttons to the columns along the screen's
/// sides.
struct PlayScene : PlayerScene {
  GameObject& leftColumn;
  GameObject& rightColumn;
  /// What only makes sense with a pet: the food, toy and bell buttons.
  GameObject& actions;
};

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
