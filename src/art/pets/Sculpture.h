#pragma once

#include <optional>
#include <vector>

#include "art/modelling/DistanceField.h"
#include "art/modelling/Shape.h"
#include "art/pets/Figure.h"

namespace wyldra::art {

inline constexpr float kFineSkinCell = 0.05f;
// For a pet that is seen small: under half the triangles in all, and alike but for softer markings.
inline constexpr float kPlainSkinCell = 0.1f;

// A skinned mesh being built on a figure: the animal itself, or the things that it wears.
class Sculpture {
 public:
  explicit Sculpture(const Figure& figure);

  // The skin, with its markings, meshed in cells of this side before scaling.
  void AddSkin(float cellSize = kFineSkinCell);
  // A solid piece that moves with one bone. The shape's own colours and outline multiply the paint's.
  void Attach(const Shape& shape, Joint joint, const Paint& paint);
  // Presses a flat shape that faces +z onto the skin around `anchor`. Higher layers cover lower ones. It
  // bends with the skin unless it is given a bone.
  void Lay(const Shape& flat, Vec3 anchor, int layer, const Paint& paint, std::optional<Joint> joint = {});

  // The first skin that one meets coming from `direction` towards `target`.
  Vec3 SkinSeenFrom(Vec3 direction, Vec3 target) const;
  const DistanceField& Field() const { return field_; }

  // At the figure's scale.
  MeshData Finish() &&;

  const Figure& figure;

 private:
  void Colour(Vertex& vertex) const;
  void Weigh(Vertex& vertex) const;
  /// Leaves the face's glow to the skin that moves with the head.
  static void KeepGlowToTheHead(Vertex& vertex);
  /// From the height of a pet's eyes or above, the underside of its head lies just in front of its chest,
  /// so near that the two take turns in front of the outline's hull: a dotted line along the jaw.
  static void LeaveTheUndersideOfTheHeadUnlined(Vertex& vertex);
  static float HeadShare(const Vertex& vertex);

  DistanceField field_;
  std::vector<Joint> lumpJoints_;
  std::vector<Figure::Marking> markings_;  // Both halves.
  MeshData mesh_;
};

// Flat shapes for Sculpture::Lay.
Shape FlatOval(Vec2 radii, int sides = 16);
Shape FlatLine(const std::vector<Vec2>& through, float width);

}  // namespace wyldra::art
