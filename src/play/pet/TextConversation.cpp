/*
 * Fixes a bubble's lifetime and its scale per unit of camera distance at the start, then turns and
 * rescales it each frame.
 */
#include "play/pet/TextConversation.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

namespace wyldra {
namespace {

constexpr float kLifeSeconds = 4;
constexpr float kFarDistance = 8;
constexpr float kFarShare = 0.8f;

}  // namespace

void TextConversation::Start() {
  Destroy(Object(), kLifeSeconds);
  // Only x is read, and Update gives y the same scale. distanceStart must not be zero.
  similarCoefficient = Object().localScale.x / distanceStart;
}

void TextConversation::Update() {
  // Looked up anew, since a change of mode changes the camera.
  const Ref<GameObject> mainCamera = FindByTag(Camera::kMainTag);
  if (!mainCamera) return;
  GameObject& bubble = Object();
  bubble.LookAt(mainCamera->Position());
  const float distance = Distance(mainCamera->Position(), bubble.Position());
  // With a starting scale of 1, a distance of 8 gives 8 / 6.313 = 1.27. At 10 the far share
  // applies, and 10 / 6.313 * 0.8 is 1.27 again.
  bubble.localScale.x = bubble.localScale.y =
      distance * similarCoefficient * (distance > kFarDistance ? kFarShare : 1);
}

}  // namespace wyldra
