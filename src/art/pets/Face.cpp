/*
 * Draws the face as flat shapes laid on the skin in numbered layers. Points are given as seen from
 * the front, and OnFace finds the skin there. Each mood of the eyes, and the open mouth, rides on
 * its own joint, through which the clips can switch it.
 */
#include "art/pets/Face.h"

namespace wyldra::art {
namespace {

constexpr uint32_t kBlush = 0xff93a6;
constexpr uint32_t kThroat = 0x7c2440;
constexpr uint32_t kTongue = 0xff8598;
constexpr float kLidWidth = 0.036f;
constexpr float kLipWidth = 0.018f;
constexpr int kEyeSides = 22;

Vec3 OnFace(const Sculpture& sculpture, Vec2 point) {
  return sculpture.SkinSeenFrom(kForward, {point, sculpture.figure.skull.z});
}

// `side` is 1 for the right eye and -1 for the left. The highlights are not mirrored: there is one sun.
void AddOpenEye(Sculpture& sculpture, Vec3 anchor, float side) {
  const Vec2 size = sculpture.figure.face.eyeRadii;
  int layer = 1;
  // Each call takes the next layer, so the order of the calls is the stacking order. Offsets are
  // in eye radii: with radii of 0.105 and 0.13, {0.3, 0.42} lands 0.0315 across and 0.0546 up.
  const auto lay = [&](const Shape& flat, Vec2 offset, const Paint& paint) {
    sculpture.Lay(flat.At(Vec3(offset * size, 0)), anchor, layer++, paint.Glowing(), kOpenEyes);
  };
  lay(FlatOval(size * 1.07f, kEyeSides), {0.05f * side, -0.03f}, 0xffffff);
  lay(FlatOval(size, kEyeSides), {0, 0.03f}, kInk);
  lay(FlatOval(size * Vec2(0.8f, 0.72f)).Graded(0xffffff, 0x33204a), {0, -0.13f}, Tone::Coat);
  lay(FlatOval(size * Vec2(0.54f, 0.54f)), {-0.04f * side, 0.1f}, kInk);
  // Both radii come from the width, so the highlights stay round in a tall eye.
  lay(FlatOval(Vec2(size.x * 0.36f), 14), {0.3f, 0.42f}, 0xffffff);
  lay(FlatOval(Vec2(size.x * 0.16f), 10), {-0.38f, -0.36f}, 0xffffff);
}

void AddClosedEyes(Sculpture& sculpture, Vec3 anchor, float side) {
  const float w = sculpture.figure.face.eyeRadii.x * 0.9f;
  const auto lay = [&](Joint mood, const std::vector<Vec2>& line) {
    sculpture.Lay(FlatLine(line, kLidWidth), anchor, 2, Paint(kInk).Glowing(), mood);
  };
  lay(kShutEyes, {{-w, w / 5}, {-w / 2, -w / 2}, {w / 2, -w / 2}, {w, w / 5}});
  lay(kHappyEyes, {{-w, -w / 3}, {-w / 2, w / 2}, {w / 2, w / 2}, {w, -w / 3}});
  // Two strokes start at the outer side and meet towards the nose, hence `side`.
  for (const float arm : {-0.7f, 0.7f}) lay(kDizzyEyes, {{side * w * 0.8f, w * arm}, {-side * w * 0.7f, 0}});
}

void AddMouth(Sculpture& sculpture) {
  const Figure::Face& face = sculpture.figure.face;
  // A bill gets neither lips nor an open mouth here.
  if (face.mouth == Figure::Mouth::Bill) return;
  const Vec3 anchor = OnFace(sculpture, {0, face.mouthHeight});
  const Shape lips =
      face.mouth == Figure::Mouth::Muzzle
          ? FlatLine({{0, 0.04f}, {0.012f, -0.012f}, {0.055f, -0.028f}, {0.1f, 0.008f}}, kLipWidth).Paired()
          : FlatLine({{-0.16f, 0.025f}, {-0.07f, -0.008f}, {0.07f, -0.008f}, {0.16f, 0.025f}}, kLipWidth);
  sculpture.Lay(lips, anchor, 2, Paint(kInk).Glowing(), kHead);
  // The throat's top edge, at 0.002, tucks under the lips, which lie on a higher layer. The tongue
  // ends at -0.115, inside the throat's -0.122.
  sculpture.Lay(FlatOval({0.068f, 0.062f}).At(0, -0.06f, 0), anchor, 0, Paint(kThroat).Glowing(), kOpenMouth);
  sculpture.Lay(FlatOval({0.045f, 0.03f}, 10).At(0, -0.085f, 0), anchor, 1, Paint(kTongue).Glowing(),
                kOpenMouth);
}

}  // namespace

void AddFace(Sculpture& sculpture) {
  const Figure::Face& face = sculpture.figure.face;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 mirror{side, 1};
    const Vec3 eye = OnFace(sculpture, face.eye * mirror);
    AddOpenEye(sculpture, eye, side);
    AddClosedEyes(sculpture, eye, side);
    // The offset is added before mirroring, so it points outwards on both sides: an eye at {0.24,
    // 1.11} with a radius of 0.13 puts the cheek at {0.34, 0.93}.
    const Vec2 cheek = face.eye + Vec2(0.1f, -face.eyeRadii.y - 0.05f);
    sculpture.Lay(FlatOval({0.07f, 0.042f}), OnFace(sculpture, cheek * mirror), 0, Paint(kBlush).Glowing(),
                  kHead);
  }
  AddMouth(sculpture);
}

}  // namespace wyldra::art
