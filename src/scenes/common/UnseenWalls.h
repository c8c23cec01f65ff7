#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

/// Four slippery walls that keep a throw in view, on a new child that starts inactive. The corners are those
/// on the right, as (x, z) in the parent's space; those on the left mirror them.
GameObject& AddUnseenWalls(GameObject& parent, Vec2 nearCorner, Vec2 farCorner);

/// One such wall, or a floor if it is turned over: its face runs `length` along the object's z axis, and
/// looks along x.
void MakeUnseenWall(GameObject& wall, float length);

}  // namespace wyldra::scenes
