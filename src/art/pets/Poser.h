#pragma once

#include "art/pets/Joint.h"
#include "platform/animation/Skeleton.h"

namespace wyldra::art {

// Poses a pet at one moment of a clip. Angles are in degrees: a positive pitch tips the nose down and swings
// a hanging limb back; a positive roll lifts the right side. Calls add up.
class Poser {
 public:
  Poser(Pose& pose, float phase, BodyPlan plan, float scale)
      : phase(phase), plan(plan), pose_(pose), scale_(scale) {}

  // A sine wave that fits the clip `cycles` times, `lag` of a cycle late.
  float Wave(float cycles = 1, float lag = 0) const;
  // Rises from 0 to 1 and falls again between two phases.
  float Arc(float from, float to) const;
  // Eases from 0 to 1 between two phases and stays there.
  float Ramp(float from, float to) const;
  // Like Arc, but rests at 1 in the middle.
  float Hold(float from, float to) const;

  void Turn(Joint joint, float pitch, float yaw = 0, float roll = 0);
  // A right-hand bone, and its twin as in a mirror.
  void TurnPair(Joint joint, float pitch, float yaw = 0, float roll = 0);
  // A right-hand limb one way and its twin the other.
  void Stride(Joint joint, float pitch);
  void Move(Joint joint, Vec3 offset);
  // Taller by that share and thinner to match; negative squashes.
  void Stretch(Joint joint, float share);

  // Trades that share of the open eyes for kShutEyes, kHappyEyes or kDizzyEyes.
  void Eyes(Joint mood, float share = 1);
  void OpenMouth(float share);

  bool OnAllFours() const { return plan == BodyPlan::FourLegged; }

  const float phase;
  const BodyPlan plan;

 private:
  void Unfold(Joint joint, float share);

  Pose& pose_;
  float scale_;
};

}  // namespace wyldra::art
