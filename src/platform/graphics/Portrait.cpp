/*
 * Places a camera so that the posed parts fill a square picture. It measures the skinned vertices
 * in the camera's axes, finds the distance that fits them all, and turns the eye back into world
 * space before the parts are added and sorted.
 */
#include "platform/graphics/Portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wyldra {

WorldView Portrait::Frame() const {
  const Quat rotation = LookRotation(-viewFrom);
  std::vector<Vec3> points;  // In the camera's axes.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const MeshDraw& part : parts) {
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(rotation)) * part.transform;
    for (const PosedVertex& vertex : part.mesh->Data().Posed(part.bones)) {
      points.emplace_back(toCamera * Vec4(vertex.position, 1));
      low = glm::min(low, points.back());
      high = glm::max(high, points.back());
    }
  }
  if (points.empty()) return {};

  // Back away from the middle until the last point has come into the picture.
  const Vec3 middle = (low + high) / 2.f;
  const float slope = std::tan(glm::radians(fieldOfView) / 2);
  float distance = 0;
  for (const Vec3& point : points) {
    const Vec3 offset = point - middle;
    // With a slope and fill of 1, a point 2 to the side and 1 towards the camera needs a distance
    // of 2 + 1 = 3.
    distance =
        std::max(distance, std::max(std::abs(offset.x), std::abs(offset.y)) / (slope * fill) - offset.z);
  }
  // The picture is 2 x slope x distance wide at the middle; the camera moves left and down to
  // shift the model right and up.
  const Vec3 eye = middle - Vec3(shift * (2 * slope * distance), distance);

  WorldView view{.viewpoint = {.position = rotation * eye,
                               .rotation = rotation,
                               .fieldOfView = fieldOfView,
                               .nearClip = distance / 10,
                               .farClip = distance * 10}};
  for (const MeshDraw& part : parts) view.Add(part);
  view.Sort();
  return view;
}

}  // namespace wyldra
