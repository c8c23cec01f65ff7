/*
 * Places an item's model each frame from where the item is. In the hand, the model rises into
 * view, sways and faces the player; once thrown, it sits above the item and turns as its facing
 * says.
 */
#include "scenes/play/staging/ItemPose.h"

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "play/PlayNames.h"

namespace wyldra::scenes {
namespace {

constexpr float kSwayDegrees = 22;
constexpr float kSwayRadiansPerSecond = 2;
/// A new item rises into the hand from below the screen.
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseSizes = 1.5f;

}  // namespace

void ItemPose::LateUpdate() {
  const GameObject& item = Object();
  const float size = model->WorldScale().y;
  if (IsInHand(item)) {
    age += Time::DeltaTime();
    const GameObject& camera = *item.Parent();
    const float risen = Eased(Ease::OutExpo, std::min(age / kRiseSeconds, 1.f));
    // At age 0 a model of size 1 starts 1.5 units below its lift, and from 0.5 seconds on it is at
    // the full lift.
    model->SetPosition(item.Position() + camera.Up() * size * (liftInHand - kRiseSizes * (1 - risen)));
    // The last value from the hand is kept for Facing::Player, so a thrown item does not turn with
    // the camera.
    towardsPlayer = LookRotation(WithY(-camera.Forward(), 0));
    model->SetRotation(towardsPlayer * Euler(-20, kSwayDegrees * std::sin(age * kSwayRadiansPerSecond), 0));
    return;
  }
  model->SetPosition(item.Position() + kUp * size * liftThrown);
  if (facing == Facing::Player) model->SetRotation(towardsPlayer);
  if (facing == Facing::Ahead) model->SetRotation(LookRotation(WithY(item.Forward(), 0)));
}

}  // namespace wyldra::scenes
