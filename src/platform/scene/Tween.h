#pragma once

#include <functional>
#include <optional>

#include "platform/scene/GameObject.h"

namespace wyldra {

enum class Ease { Linear, InExpo, OutExpo, InBack };

/// Maps the share of time gone, 0 to 1, to the share of the way.
float Eased(Ease ease, float t);

/// Changes over time. An object has one tween per channel: a new one takes over from wherever the old one got
/// to, unless it has the same target, and all end with the object.
namespace Tween {

enum class Channel { Scale, Move };

void Run(GameObject& object, Channel channel, Vec3 from, Vec3 to, float seconds, Ease ease,
         std::function<void(Vec3)> apply);
void Stop(GameObject& object, Channel channel);
/// Where the channel's tween is taking the object, while one runs.
std::optional<Vec3> Heading(const GameObject& object, Channel channel);

void Scale(GameObject& object, float scale, float seconds, Ease ease = Ease::Linear);
/// At once, ending any scale tween.
void SetScale(GameObject& object, float scale);
/// The scale that the object is heading for, or has.
float TargetScale(const GameObject& object);

}  // namespace Tween

}  // namespace wyldra
