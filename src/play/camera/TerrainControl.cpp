#include "play/camera/TerrainControl.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace wyldra {

namespace {

/// Every slanting throw is a drag too; without a limit they would add up and turn the pet out of view.
constexpr float kMostTurnDegrees = 5;

}  // namespace

void TerrainControl::Update() {
  const auto touch = Input::FirstTouchIn(TouchPhase::Moved);
  if (!touch || Ui::IsTouchOnUi()) return;
  // Towards the drag, so that the view follows a slanting throw.
  const float turn = std::clamp(touch->delta.x * speedModifier, -kMostTurnDegrees - turnedDegrees,
                                kMostTurnDegrees - turnedDegrees);
  turnedDegrees += turn;
  camera->SetRotation(AngleAxis(turn, kUp) * camera->Rotation());
}

}  // namespace wyldra
