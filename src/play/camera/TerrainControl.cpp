#include "play/camera/TerrainControl.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace wyldra {

void TerrainControl::Update() {
  const auto touch = Input::FirstTouchIn(TouchPhase::Moved);
  if (!touch || Ui::IsTouchOnUi()) return;
  // Towards the drag, so that the view follows a slanting throw.
  camera->SetRotation(AngleAxis(touch->delta.x * speedModifier, kUp) * camera->Rotation());
}

}  // namespace wyldra
