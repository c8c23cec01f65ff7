#include "art/pets/Sculpture.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "art/modelling/Primitives.h"

namespace wyldra::art {
namespace {

constexpr float kJointWidth = 0.07f;  // A lump still pulls on skin this far beyond the nearest one.
constexpr float kMarkingReach = 0.12f;
constexpr float kFirstLayerLift = 0.006f;
constexpr float kLayerLift = 0.003f;
constexpr float kOutsideDistance = 1.2f;
constexpr float kFaceGlow = 0.8f;
// Skin that faces further down than this is the underside of a head, and gets no glow; skin that faces down
// less than the second is the face.
constexpr float kUndersideNormalY = -0.7f;
constexpr float kFaceNormalY = -0.4f;
// On the head, skin that faces further down than this has no outline, and skin that faces down less than the
// second keeps all of it. From every height that the game looks from, the first lies over the chest.
constexpr float kUnlinedNormalY = -0.6f;
constexpr float kLinedNormalY = -0.25f;
// Skin that moves this much with the head is all head, for its outline.
constexpr float kMostlyHead = 0.5f;

bool IsFolded(Joint joint) { return joint >= kShutEyes && joint <= kOpenMouth; }

}  // namespace

Sculpture::Sculpture(const Figure& figure) : figure(figure) {
  for (const auto& [joint, blob, blend] : figure.lumps) {
    field_.Add(blob, blend);
    lumpJoints_.push_back(joint);
    if (blob.IsCentred()) continue;
    field_.Add(blob.Mirrored(), blend);
    lumpJoints_.push_back(LeftTwin(joint));
  }
  for (const Figure::Marking& marking : figure.markings) {
    markings_.push_back(marking);
    if (!marking.blob.IsCentred())
      markings_.push_back({marking.tone, marking.blob.Mirrored(), marking.frontOnly});
  }
}

void Sculpture::AddSkin(float cellSize) {
  MeshData skin = field_.Mesh(cellSize);
  for (Vertex& vertex : skin.vertices) {
    Colour(vertex);
    Weigh(vertex);
    KeepGlowToTheHead(vertex);
    LeaveTheUndersideOfTheHeadUnlined(vertex);
  }
  for (const uint32_t index : skin.indices) mesh_.indices.push_back(index + mesh_.vertices.size());
  mesh_.vertices.insert(mesh_.vertices.end(), skin.vertices.begin(), skin.vertices.end());
}

void Sculpture::Colour(Vertex& vertex) const {
  ToneMix mix;
  for (const auto& [tone, blob, frontOnly] : markings_) {
    if (!blob.IsNear(vertex.position, kMarkingReach)) continue;
    const float distance = blob.Sample(vertex.position).distance;
    mix.Cover(tone, frontOnly ? std::max(distance, -vertex.normal.z * kMarkingReach) : distance);
  }
  vertex.uv = mix.Uv();

  // Shade across a face looks like a beard. The face is the front of the head only: beneath a snout that
  // juts out, and on the chest below it, light where the shade belongs shows as a pale patch.
  const Vec3 fromSkull = vertex.position - figure.skull;
  vertex.glow = kFaceGlow * glm::smoothstep(-0.45f, -0.3f, fromSkull.y) *
                glm::smoothstep(0.0f, 0.25f, fromSkull.z) *
                glm::smoothstep(kUndersideNormalY, kFaceNormalY, vertex.normal.y);
}

float Sculpture::HeadShare(const Vertex& vertex) {
  float head = 0;
  for (size_t i = 0; i < vertex.bones.size(); ++i) head += vertex.bones[i] == kHead ? vertex.weights[i] : 0;
  return head;
}

void Sculpture::KeepGlowToTheHead(Vertex& vertex) { vertex.glow *= HeadShare(vertex); }

void Sculpture::LeaveTheUndersideOfTheHeadUnlined(Vertex& vertex) {
  const float underside = 1 - glm::smoothstep(kUnlinedNormalY, kLinedNormalY, vertex.normal.y);
  vertex.outline *= 1 - underside * glm::smoothstep(0.0f, kMostlyHead, HeadShare(vertex));
}

void Sculpture::Weigh(Vertex& vertex) const {
  std::array<float, kJointCount> distances;
  distances.fill(kOutsideDistance);
  for (size_t i = 0; i < lumpJoints_.size(); ++i) {
    const Blob& blob = field_.Lumps()[i].blob;
    if (!blob.IsNear(vertex.position, 2 * kJointWidth)) continue;
    distances[lumpJoints_[i]] = std::min(distances[lumpJoints_[i]], blob.Sample(vertex.position).distance);
  }
  std::array<uint8_t, kJointCount> joints;
  std::iota(joints.begin(), joints.end(), 0);
  std::ranges::partial_sort(joints, joints.begin() + vertex.bones.size(), {},
                            [&](uint8_t j) { return distances[j]; });
  for (size_t i = 0; i < vertex.bones.size(); ++i) {
    const float pull = std::max(0.0f, 1 - (distances[joints[i]] - distances[joints[0]]) / kJointWidth);
    vertex.bones[i] = joints[i];
    vertex.weights[i] = pull * pull;
  }
  vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

void Sculpture::Attach(const Shape& shape, Joint joint, const Paint& paint) {
  for (const uint32_t index : shape.indices) mesh_.indices.push_back(index + mesh_.vertices.size());
  for (const auto& point : shape.points) {
    Vertex vertex{.position = point.position, .normal = point.normal, .bones = {joint}};
    paint.Apply(vertex);
    vertex.color = vertex.color * point.color;
    vertex.outline *= point.outline;
    mesh_.vertices.push_back(vertex);
  }
}

void Sculpture::Lay(const Shape& flat, Vec3 anchor, int layer, const Paint& paint,
                    std::optional<Joint> joint) {
  const SurfacePoint centre = field_.Snap(anchor);
  const Quat facing = LookRotation(centre.normal);
  Attach(flat, joint.value_or(kRoot), paint.WithOutline(0));
  for (Vertex& vertex : std::span(mesh_.vertices).last(flat.points.size())) {
    const float lift = kFirstLayerLift + kLayerLift * layer + vertex.position.z;
    const SurfacePoint skin = field_.Snap(centre.position + facing * Vec3(Vec2(vertex.position), 0));
    vertex.position = skin.position;
    vertex.normal = skin.normal;
    if (!joint) Weigh(vertex);
    vertex.position += vertex.normal * lift;
    if (joint && IsFolded(*joint)) {
      vertex.position.y = std::lerp(figure.Pivot(*joint).y, vertex.position.y, kFoldedHeight);
    }
  }
}

Vec3 Sculpture::SkinSeenFrom(Vec3 direction, Vec3 target) const {
  direction = glm::normalize(direction);
  return field_.Cast(target + direction * kOutsideDistance, -direction);
}

MeshData Sculpture::Finish() && {
  for (Vertex& vertex : mesh_.vertices) vertex.position *= figure.scale;
  return std::move(mesh_);
}

Shape FlatOval(Vec2 radii, int sides) {
  constexpr float kLongestFlatSpan = 0.06f;
  const int rings = std::ceil(std::max(radii.x, radii.y) / kLongestFlatSpan);
  return Surface(sides, rings, [&](float u, float v) {
    return Vec3(Vec2(std::cos(2 * kPi * u), std::sin(2 * kPi * u)) * radii * v, 0);
  });
}

Shape FlatLine(const std::vector<Vec2>& through, float width) {
  std::vector<TubeKnot> knots;
  for (const Vec2 point : through) knots.push_back({Vec3(point, 0), width / 2});
  return Tube(knots, 4).Scaled(1, 1, 0.3f);
}

}  // namespace wyldra::art
