#pragma once

#include "art/items/models/Monsters.h"
#include "platform/scene/GameObject.h"

namespace wyldra::art {

// Adds the monster toys' Animator: a state "idle", and one for each flag, named after it.
void AddMonsterRig(GameObject& object, const MonsterJoints& joints);

}  // namespace wyldra::art
