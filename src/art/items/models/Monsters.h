#pragma once

#include "art/modelling/Shape.h"

// The monster toys stand on the origin and face +z. All have the same five bones, so they share their clips.
namespace wyldra::art {

enum MonsterBone { kMonsterBody, kMonsterHead, kMonsterRight, kMonsterLeft, kMonsterTail };

// Where the bones turn. The left limb mirrors the right.
struct MonsterJoints {
  Vec3 head, rightLimb, tail;
  MonsterBone limbsOn = kMonsterBody;
};

struct Monster {
  Shape (*shape)();
  MonsterJoints joints;
};

extern const Monster kSnail, kOctopus, kMimicChest, kRooster, kCactus;

}  // namespace wyldra::art
