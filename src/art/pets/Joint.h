#pragma once

#include <cstdint>

namespace wyldra::art {

// The bones that every pet has, parents first. Each right-hand one (x > 0) is followed by its left twin.
enum Joint : uint8_t {
  kRoot,
  kBody,
  kHead,
  kTail,
  kSnout,  // A trunk, or the lower half of a bill.
  kEar,
  kLeftEar,
  kArm,  // A foreleg, on four-legged pets.
  kLeftArm,
  kLeg,
  kLeftLeg,
  kWing,
  kLeftWing,
  kOpenEyes,
  kShutEyes,
  kHappyEyes,
  kDizzyEyes,
  kOpenMouth,
  kJointCount,
};

constexpr Joint LeftTwin(Joint joint) {
  return joint == kEar || joint == kArm || joint == kLeg || joint == kWing ? Joint(joint + 1) : joint;
}

// Shut, happy and dizzy eyes and the open mouth are modelled at this share of their height, too thin to see.
// A clip shows one by stretching its bone back, so that cross-fades turn one face into another.
inline constexpr float kFoldedHeight = 0.001f;

enum class BodyPlan { FourLegged, Upright, Flying };

}  // namespace wyldra::art
