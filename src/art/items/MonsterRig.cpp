/*
 * Animates the monster toys by formula, with no stored keyframes. Each clip is a function that
 * takes a phase from 0 to 1 and writes the turns, shifts and scales of five bones. AddMonsterRig()
 * wraps the clips as states, builds a skeleton from the toy's own joints, and links the states by
 * flags. All the monsters share the same motions, and only their joints differ.
 */
#include "art/items/MonsterRig.h"

#include <ranges>

#include "platform/animation/Animator.h"

namespace wyldra::art {
namespace {

constexpr float kFadeSeconds = 0.12f;

// One full wave for each unit of phase. Looping clips multiply the phase by whole numbers only, so
// that their end meets their start.
float Swing(float phase) { return std::sin(2 * kPi * phase); }

// Rises from 0 to 1 and falls back between the two phases.
float Hump(float phase, float from, float to) {
  // The clamp holds it at 0 outside the two phases, so humps can be added or overlapped freely.
  return std::sin(kPi * glm::clamp((phase - from) / (to - from), 0.0f, 1.0f));
}

// Taller and thinner by `amount`, or squatter when it is negative.
Vec3 Stretch(float amount) { return {1 - amount / 2, 1 + amount, 1 - amount / 2}; }

// Raises are mirrored and strides are opposed, so the limbs lift together but step in turn.
void PoseLimbs(Pose& pose, float raiseDegrees, float strideDegrees = 0) {
  pose[kMonsterRight].rotation = Euler(strideDegrees, 0, raiseDegrees);
  pose[kMonsterLeft].rotation = Euler(-strideDegrees, 0, -raiseDegrees);
}

void Idle(float phase, Pose& pose) {
  pose[kMonsterBody].scale = Stretch(0.035f * Swing(phase));
  // The offsets in phase keep the head and limbs out of step with the body's breathing.
  pose[kMonsterHead].rotation = Euler(4 * Swing(phase + 0.2f), 0, 0);
  PoseLimbs(pose, 7 * Swing(phase + 0.35f));
}

void Waddle(float phase, Pose& pose, float vigour) {
  // The absolute value gives two hops a cycle, one for each side that the body rolls to.
  const float hop = std::abs(Swing(phase));
  pose[kMonsterBody] = {{0, 0.07f * vigour * hop, 0},
                        Euler(12 * (vigour - 1), 0, 8 * Swing(phase)),
                        Stretch(0.12f * vigour * (hop - 0.5f))};
  pose[kMonsterHead].rotation = Euler(-6 * vigour * Swing(2 * phase), 0, 0);
  pose[kMonsterTail].rotation = Euler(0, 12 * Swing(phase + 0.25f), 0);
  PoseLimbs(pose, 16 * (vigour - 1) * hop, 18 * vigour * Swing(phase));
}

void Taunt(float phase, Pose& pose) {
  pose[kMonsterBody] = {{0.08f * Swing(phase), 0, 0},
                        Euler(0, 25 * Swing(phase), 12 * Swing(phase)),
                        Stretch(0.07f * Swing(2 * phase))};
  pose[kMonsterHead].rotation = Euler(-10, 0, -12 * Swing(phase));
  pose[kMonsterTail].rotation = Euler(0, 25 * Swing(3 * phase), 0);
  PoseLimbs(pose, 15 + 22 * Swing(3 * phase));
}

void Attack(float phase, Pose& pose) {
  // The wind-up peaks at 0.25 and the strike at 0.59. They overlap from 0.38 to 0.5, so one flows
  // into the other, and the rest after 0.8 lets the clip loop.
  const float windUp = Hump(phase, 0, 0.5f), strike = Hump(phase, 0.38f, 0.8f);
  pose[kMonsterBody] = {{0, 0.14f * strike, 0.4f * strike - 0.1f * windUp},
                        Euler(14 * strike - 10 * windUp, 0, 0),
                        Stretch(0.14f * (strike - windUp))};
  pose[kMonsterHead].rotation = Euler(22 * strike - 28 * windUp, 0, 0);
  pose[kMonsterRight].rotation = Euler(40 * strike, -50 * strike, 35 * windUp);
  pose[kMonsterLeft].rotation = Euler(40 * strike, 50 * strike, -35 * windUp);
}

void Cheer(float phase, Pose& pose) {
  // The two crouches are the take-off and the landing, and each overlaps the leap a little.
  const float leap = Hump(phase, 0.2f, 0.8f), crouch = Hump(phase, 0, 0.25f) + Hump(phase, 0.75f, 1);
  pose[kMonsterBody] = {{0, 0.5f * leap, 0},
                        Euler(0, 360 * glm::smoothstep(0.2f, 0.8f, phase), 0),
                        Stretch(0.14f * leap - 0.2f * crouch)};
  pose[kMonsterHead].rotation = Euler(-18 * leap, 0, 0);
  PoseLimbs(pose, 45 * leap);
}

// A start, a dizzy topple, and then it shrinks to nothing, so that its removal is not seen.
void Die(float phase, Pose& pose) {
  const float fall = glm::smoothstep(0.1f, 0.45f, phase),
              left = 1 - 0.99f * glm::smoothstep(0.75f, 1.0f, phase);
  pose[kMonsterBody] = {
      {0, 0.35f * Hump(phase, 0, 0.42f) + 0.07f * Hump(phase, 0.42f, 0.6f) + 0.33f * fall * left, 0},
      Euler(0, 360 * fall, 90 * fall),
      Vec3(left)};
  pose[kMonsterHead].rotation = Euler(-25 * fall, 0, 0);
  PoseLimbs(pose, 30 * Swing(5 * phase) * (1 - phase));
}

Animator::State StateOf(AnimationClip clip, WrapMode wrapMode = WrapMode::Loop) {
  // Copied first, because the clip is moved away on the next line.
  std::string name = clip.name;
  return {.name = std::move(name), .clip = MakeClip(std::move(clip)), .wrapMode = wrapMode};
}

}  // namespace

void AddMonsterRig(GameObject& object, const MonsterJoints& joints) {
  // Idle must stay first: it is the one state without a flag, and the one that the others return
  // to.
  static const std::vector<Animator::State> states{
      StateOf({"idle", 1.6f, Idle}),
      StateOf({"walk", 0.8f, [](float phase, Pose& pose) { Waddle(phase, pose, 1); }}),
      StateOf({"run", 0.45f, [](float phase, Pose& pose) { Waddle(phase, pose, 2); }}),
      StateOf({"taunting", 1.1f, Taunt}),
      StateOf({"attack", 0.9f, Attack}),
      StateOf({"victory", 1, Cheer}),
      StateOf({"die", 1.45f, Die}, WrapMode::Once),
  };
  auto& animator = object.Add<Animator>();
  // Clips address bones by the kMonster indices, so this order must match them. The left limb
  // mirrors the right: a joint at x = 0.3 gives one at -0.3.
  animator.skeleton = std::make_shared<Skeleton>(Skeleton{{
      {"Body"},
      {"Head", kMonsterBody, joints.head},
      {"Right", joints.limbsOn, joints.rightLimb},
      {"Left", joints.limbsOn, joints.rightLimb * Vec3{-1, 1, 1}},
      {"Tail", kMonsterBody, joints.tail},
  }});
  animator.states = states;
  const auto flagged = states | std::views::drop(1);
  for (const auto& state : flagged) {
    animator.transitions.push_back({.to = state.name, .flag = state.name, .fadeSeconds = kFadeSeconds});
  }
  // Listed last, so that a change of flags goes straight to the new state.
  for (const auto& state : flagged) {
    // Each state holds until its flag is lowered, even "die", whose clip plays only once.
    animator.transitions.push_back(
        {.from = state.name, .to = states.front().name, .flag = state.name, .value = false});
  }
}

}  // namespace wyldra::art
