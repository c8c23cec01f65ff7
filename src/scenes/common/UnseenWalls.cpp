/*
 * Rings an area with four thin box colliders, each placed midway between two corners and turned
 * along the line that joins them.
 */
#include "scenes/common/UnseenWalls.h"

#include "platform/physics/Collider.h"

namespace wyldra::scenes {
namespace {

constexpr float kThickness = 2;
/// Half of it is below the ground.
constexpr float kHeight = 80;
constexpr float kBounciness = 0.25f;

}  // namespace

void MakeUnseenWall(GameObject& wall, float length) {
  BoxCollider& solid = wall.Add<BoxCollider>();
  // The extra length closes the corners: a wall of 10 gets a box of 12, which reaches 1 past each
  // end.
  solid.size = {kThickness, kHeight, length + kThickness};
  // Moves the box to x from -2 to 0, so that its face lies exactly on the line between the
  // corners.
  solid.center = -kThickness / 2 * kRight;
  solid.bounciness = kBounciness;
  solid.friction = 0;
}

GameObject& AddUnseenWalls(GameObject& parent, Vec2 nearCorner, Vec2 farCorner) {
  GameObject& walls = parent.AddChild("Walls");
  walls.SetActive(false);
  // The order runs near left, far left, far right, near right. It turns each wall's face inwards;
  // reversed, the faces would look out.
  const Vec3 corners[] = {{-nearCorner.x, 0, nearCorner.y},
                          {-farCorner.x, 0, farCorner.y},
                          {farCorner.x, 0, farCorner.y},
                          {nearCorner.x, 0, nearCorner.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 start = corners[i], end = corners[(i + 1) % 4];
    GameObject& wall = walls.AddChild("Wall");
    wall.localPosition = (start + end) / 2.f;
    wall.localRotation = LookRotation(end - start);
    MakeUnseenWall(wall, Distance(start, end));
  }
  return walls;
}

}  // namespace wyldra::scenes
