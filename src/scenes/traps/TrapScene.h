#pragma once

#include "scenes/common/SceneFrame.h"
#include "traps/TrapSceneController.h"

namespace wyldra::scenes {

/// The trap scene's frame and controller, which its parts wire themselves to.
struct TrapScene : PlayerScene {
  TrapSceneController& controller;
};

/// The three throwables along the bottom, each on a card with its name and count.
void BuildTrapTray(const TrapScene& scene);
/// The offer to open a trap early, and the popups that show what a trap held.
void BuildTrapPopups(const TrapScene& scene);
/// The tutorial, and the line that always says what to do next.
void BuildTrapGuidance(const TrapScene& scene);
/// Has that line explain, for a moment, why a throw came back.
void SayThatTheSpotIsTaken();

void BuildPlaceTrapScene();

}  // namespace wyldra::scenes
