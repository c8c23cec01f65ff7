#include "art/pets/BodyMesh.h"

#include <algorithm>

#include "art/modelling/Primitives.h"
#include "art/pets/Face.h"
#include "art/pets/Sculpture.h"

namespace wyldra::art {
namespace {

constexpr float kFineRadius = 0.05f;  // Pieces thinner than this get fewer sides.
// As cosines between a bone's normal and the way to the membrane that it carries.
constexpr float kOutlinedTowardsWeb = -0.1f;
constexpr float kUnlinedTowardsWeb = 0.4f;
constexpr float kWidestFinEdge = 0.3f;  // The share of the way to its rim over which a thick fin rounds off.

Shape Model(const Figure::Bead& bead) {
  return Ellipsoid(bead.radii.x, bead.radii.y, bead.radii.z, bead.radii.x < kFineRadius ? 8 : 16)
      .At(bead.centre);
}

Shape Model(const Figure::Horn& horn) {
  constexpr int kSegments = 4;
  std::vector<TubeKnot> knots;
  for (int i = 0; i <= kSegments; ++i) {
    const float t = 1.0f * i / kSegments;
    knots.push_back({glm::mix(glm::mix(horn.base, horn.bend, t), glm::mix(horn.bend, horn.tip, t), t),
                     std::lerp(horn.baseRadius, horn.tipRadius, t * (1 + t) / 2)});
  }
  const bool isLong = Distance(horn.base, horn.tip) > 0.3f;
  Shape tube = Tube(knots, horn.baseRadius < kFineRadius ? 6 : 8, isLong ? 2 : 1);
  // Where the bone is seen over its own membrane, the two lie so near each other that the hull shows through
  // the membrane in dots.
  if (horn.web) {
    for (Vertex& point : tube.points) {
      const float inwards = glm::dot(point.normal, glm::normalize(*horn.web - point.position));
      point.outline = 1 - glm::smoothstep(kOutlinedTowardsWeb, kUnlinedTowardsWeb, inwards);
    }
  }
  return tube;
}

std::vector<Vec2> CutCorners(const std::vector<Vec2>& outline) {
  std::vector<Vec2> cut;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    cut.push_back(glm::mix(from, to, 0.25f));
    if (from != to) cut.push_back(glm::mix(from, to, 0.75f));
  }
  return cut;
}

Shape Model(const Figure::Fin& fin) {
  Vec3 area(0);
  for (size_t i = 0; i < fin.rim.size(); ++i)
    area += glm::cross(fin.rim[i], fin.rim[(i + 1) % fin.rim.size()]);
  const Quat facing = LookRotation(area, fin.rim.front() - fin.hub);
  std::vector<Vec2> outline;
  float reach = 0;
  for (const Vec3 point : fin.rim) {
    outline.emplace_back(glm::inverse(facing) * (point - fin.hub));
    reach += glm::length(outline.back()) / fin.rim.size();
  }
  // A fin rounds off over no more than its thickness. Were a thin membrane as round at the edge as a thick
  // fin, its normals would turn edgewise over a wide band, which shades as streaks once it is seen edge-on.
  const float edge = std::min(kWidestFinEdge, fin.thickness / reach);
  Shape puffed = Puffed(CutCorners(CutCorners(outline)), fin.thickness, edge);
  // Seen edge-on, the hull of a membrane's faces lies so near the faces themselves that it shows through
  // them in dashes; its rim alone outlines it.
  if (edge < kWidestFinEdge) {
    for (Vertex& point : puffed.points) point.outline = point.position.z == 0 ? 1 : 0;
  }
  return puffed.Warped([&](Vec3 p) { return fin.hub + facing * p; });
}

bool IsCentred(const Figure::Bead& bead) { return bead.centre.x == 0; }
bool IsCentred(const Figure::Horn& horn) { return horn.base.x == 0; }
bool IsCentred(const Figure::Fin& fin) { return fin.hub.x == 0; }

template <typename Piece>
void AttachAll(Sculpture& sculpture, const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    const Shape shape = Model(piece);
    sculpture.Attach(shape, piece.joint, piece.paint);
    if (!IsCentred(piece)) sculpture.Attach(shape.Scaled(-1, 1, 1), LeftTwin(piece.joint), piece.paint);
  }
}

}  // namespace

MeshData BuildBody(const Figure& figure, float cellSize) {
  Sculpture sculpture(figure);
  sculpture.AddSkin(cellSize);
  AttachAll(sculpture, figure.beads);
  AttachAll(sculpture, figure.horns);
  AttachAll(sculpture, figure.fins);
  for (const auto& [paint, near, radii, tilt] : figure.spots) {
    const Shape oval = FlatOval(radii, 12);
    sculpture.Lay(oval.Turned(0, 0, tilt), near, 0, paint);
    if (near.x != 0) sculpture.Lay(oval.Turned(0, 0, -tilt), near * Vec3(-1, 1, 1), 0, paint);
  }
  AddFace(sculpture);
  return std::move(sculpture).Finish();
}

}  // namespace wyldra::art
