/*
 * Turns the phase of a clip into weights and applies turns, moves and stretches to the bones of a
 * pose. Wave, Arc, Ramp and Hold only read the phase. The other methods change the caller's pose
 * in place, on top of what it already holds.
 */
#include "art/pets/Poser.h"

#include <algorithm>
#include <cmath>

namespace wyldra::art {

float Poser::Wave(float cycles, float lag) const { return std::sin(2 * kPi * (phase * cycles - lag)); }

float Poser::Arc(float from, float to) const {
  return phase > from && phase < to ? std::sin(kPi * (phase - from) / (to - from)) : 0;
}

float Poser::Ramp(float from, float to) const { return glm::smoothstep(from, to, phase); }

// The outer quarters are the slopes: Hold(0.2, 0.6) rises until 0.3, rests until 0.5 and is back
// at 0 by 0.6.
float Poser::Hold(float from, float to) const {
  const float edge = (to - from) / 4;
  return Ramp(from, from + edge) - Ramp(to - edge, to);
}

void Poser::Turn(Joint joint, float pitch, float yaw, float roll) {
  // The new turn goes on the left, so it applies after the earlier ones and the order of calls
  // matters.
  pose_[joint].rotation = Euler(pitch, yaw, roll) * pose_[joint].rotation;
}

void Poser::TurnPair(Joint joint, float pitch, float yaw, float roll) {
  Turn(joint, pitch, yaw, roll);
  Turn(LeftTwin(joint), pitch, -yaw, -roll);
}

void Poser::Stride(Joint joint, float pitch) {
  Turn(joint, pitch);
  Turn(LeftTwin(joint), -pitch);
}

void Poser::Move(Joint joint, Vec3 offset) { pose_[joint].position += offset * scale_; }

void Poser::Stretch(Joint joint, float share) {
  // Keeps the volume, as width * width * (1 + share) = 1. The share must stay above -1.
  const float width = 1 / std::sqrt(1 + share);
  pose_[joint].scale *= Vec3(width, 1 + share, width);
}

void Poser::Eyes(Joint mood, float share) {
  pose_[kOpenEyes].scale.y *= std::max(1 - share, kFoldedHeight);
  Unfold(mood, share);
}

void Poser::OpenMouth(float share) {
  constexpr float kGapeDegrees = 19;
  Unfold(kOpenMouth, share);
  // A bill drops open; a trunk, which only a four-legged pet has, trumpets.
  Turn(kSnout, share * (OnAllFours() ? -kGapeDegrees : kGapeDegrees));
}

void Poser::Unfold(Joint joint, float share) {
  // A full share gives 1 / 0.001 = 1000, which undoes the folding. The maximum keeps the strongest
  // of several calls.
  pose_[joint].scale.y = std::max(pose_[joint].scale.y, share / kFoldedHeight);
}

}  // namespace wyldra::art
