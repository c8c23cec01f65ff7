#pragma once

#include "platform/scene/GameObject.h"

/// Small endless motions for UI pieces. Each returns the object that it was given.
namespace wyldra::kit {

GameObject& Spin(GameObject& object, float degreesPerSecond);
/// Swells by `amount` of its size and back.
GameObject& Pulse(GameObject& object, float amount = 0.06f);
/// Swings from where it was placed to `reach` from there and back.
GameObject& Sway(GameObject& object, Vec2 reach, float seconds = 1);
/// Glides by `reach`, then jumps back: a finger showing a swipe.
GameObject& Glide(GameObject& object, Vec2 reach, float seconds = 1.2f);

}  // namespace wyldra::kit
