/*
 * Moves a value of an object to a target over time. Run stores a Motion, and TweenSystem applies
 * it in AfterUpdate, ahead of the components' late step, until it is over or its object is gone.
 * An object has at most one motion per channel, because Run stops the old one before adding its
 * own.
 */
#include "platform/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Runtime.h"

namespace wyldra {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Pins both ends, which the exponential curves miss: InExpo would give about 0.001 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InBack:
      // Dips below 0 before rising: at t = 0.5 it gives about -0.088, so the value first backs
      // away from its target.
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::Linear:
      break;
  }
  return t;
}

namespace Tween {

namespace {

struct Motion {
  Ref<GameObject> object;
  Channel channel;
  Vec3 from, to;
  double start;
  float seconds;
  Ease ease;
  std::function<void(Vec3)> apply;

  bool IsOver() const { return Time::HasReached(start + seconds); }
};

class TweenSystem : public System {
 public:
  void AfterUpdate() override {
    for (const Motion& motion : motions) {
      if (!motion.object) continue;
      const float gone = static_cast<float>(Time::Now() - motion.start) / motion.seconds;
      // A finished motion lands exactly on `to`, and one of zero seconds never uses the quotient
      // above.
      motion.apply(motion.IsOver() ? motion.to : glm::mix(motion.from, motion.to, Eased(motion.ease, gone)));
    }
    std::erase_if(motions, [](const Motion& motion) { return !motion.object || motion.IsOver(); });
  }

  std::vector<Motion> motions;
};

std::vector<Motion>& Motions() { return Runtime::Current().Get<TweenSystem>().motions; }

auto Moves(const GameObject& object, Channel channel) {
  return [&object, channel](const Motion& motion) {
    return motion.object.Get() == &object && motion.channel == channel;
  };
}

}  // namespace

void Run(GameObject& object, Channel channel, Vec3 from, Vec3 to, float seconds, Ease ease,
         std::function<void(Vec3)> apply) {
  const auto running = std::ranges::find_if(Motions(), Moves(object, channel));
  // Asking again for the same target lets the motion run on, so a call repeated on every frame
  // does not restart it.
  if (running != Motions().end() && running->to == to) return;
  Stop(object, channel);
  Motions().push_back({object, channel, from, to, Time::Now(), seconds, ease, std::move(apply)});
}

void Stop(GameObject& object, Channel channel) { std::erase_if(Motions(), Moves(object, channel)); }

void Scale(GameObject& object, float scale, float seconds, Ease ease) {
  // The plain reference in the lambda is covered by the motion's Ref, which is checked before
  // `apply` is called.
  Run(object, Channel::Scale, object.localScale, Vec3(scale), seconds, ease,
      [&object](Vec3 value) { object.localScale = value; });
}

void SetScale(GameObject& object, float scale) {
  Stop(object, Channel::Scale);
  object.localScale = Vec3(scale);
}

std::optional<Vec3> Heading(const GameObject& object, Channel channel) {
  const auto running = std::ranges::find_if(Motions(), Moves(object, channel));
  return running == Motions().end() ? std::nullopt : std::optional(running->to);
}

// Gives the scale being moved to, not the one on the way: 2 during a motion from 1 to 2.
float TargetScale(const GameObject& object) {
  return Heading(object, Channel::Scale).value_or(object.localScale).x;
}

}  // namespace Tween

}  // namespace wyldra
