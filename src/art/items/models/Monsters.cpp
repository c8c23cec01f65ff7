/*
 * Builds five toy monsters as single Shapes, with their moving parts tagged by bone. Faces are
 * laid on a head that is still centred on the origin, since LaidOn works about the origin, and the
 * finished head is then moved up and given kMonsterHead. The constants at the end pair a builder
 * with the joints its bones turn about. Those joints repeat coordinates from the builders, so
 * moving a part there means changing its joint too.
 */
#include "art/items/models/Monsters.h"

#include "art/items/models/Treasure.h"
#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

using namespace paint;

// Takes a limb already in its place on the +x side. The mirror image is made here rather than with
// Paired because it needs a bone of its own.
Shape Limbs(const Shape& right) {
  return right.OnBone(kMonsterRight) + right.Scaled(-1, 1, 1).OnBone(kMonsterLeft);
}

// Cross eyebrows for a Face of the same measures.
Shape Frown(float headRadius, float eyeRadius, float eyeDegrees = 26) {
  // The roll of 22 degrees raises the outer end of the +x brow, so the inner end dips into a
  // scowl.
  const Shape brow = Dab(eyeRadius * 2.3f, eyeRadius * 0.7f, kInk).Turned(0, 0, 22).At(0, 0, 0.008f);
  // 1.5 eye radii, read as an arc on the head, become degrees. With 0.33 and 0.065 that is about
  // 16.9, so the brow sits at a pitch of 22.9 while Face puts the eye at 4.
  return LaidOn(brow, Vec3(headRadius), eyeDegrees, 6 + glm::degrees(1.5f * eyeRadius / headRadius)).Paired();
}

Shape Grin(float width) {
  // The mouth bulges to 0.12 of its width. The tooth starts at 0.1 and is 0.052 deep, so it stands
  // out in front. Glowing applies to the tooth alone.
  return Dab(width, width * 0.6f, 0x8a2445) +
         Dab(width * 0.26f, width * 0.32f, kWhite).At(width * 0.2f, width * 0.13f, width * 0.1f).Glowing();
}

Shape GoogleEye(float radius) {
  // The pupil's half depth is 0.29 of the radius, so from 0.82 it reaches 1.11 and bulges out of
  // the white.
  return Sphere(radius, 10).Glowing(0.5f).Outlined(0.7f) + Eye(radius * 0.58f).At(0, 0, radius * 0.82f);
}

Shape Snail() {
  constexpr Rgb kSkin = 0xc4e86a;
  std::vector<TubeKnot> whorl;
  // The spiral winds inwards over the shell's side in about 1.8 turns. The root keeps x on the
  // shell's ellipsoid, 0.09 being its radius 0.3 squared: a reach of 0.24 gives x = 0.135, and the
  // last, 0.024, gives 0.224. A reach above 0.3 would make the root invalid.
  for (int i = 0; i <= 12; ++i) {
    const float angle = i * 0.95f, reach = 0.24f - 0.018f * i;
    whorl.push_back(
        {{0.225f * std::sqrt(1 - reach * reach / 0.09f), reach * std::sin(angle), reach * std::cos(angle)},
         0.026f});
  }
  const Shape shell = Ellipsoid(0.23f, 0.3f, 0.3f, 16).Graded(0xf0568c, 0xff9a7a) +
                      Tube(whorl, 5, 2).Painted(kCream).Outlined(0).Paired();
  const Shape foot = Tube({{{0, 0.05f, -0.5f}, 0.04f},
                           {{0, 0.1f, -0.2f}, 0.11f},
                           {{0, 0.13f, 0.16f}, 0.135f},
                           {{0, 0.34f, 0.27f}, 0.115f}},
                          10)
                         .Scaled(1.3f, 1, 1);
  Shape head = Sphere(0.2f, 14).Painted(kSkin) + LaidOn(Grin(0.13f), Vec3(0.2f), 0, -8) +
               LaidOn(Dab(0.08f, 0.05f, kPink), Vec3(0.2f), 40, 0).Paired();
  const Shape stalk = Rod({0.07f, 0.58f, 0.28f}, {0.13f, 0.76f, 0.3f}, 0.03f).Painted(kSkin) +
                      GoogleEye(0.095f).At(0.14f, 0.8f, 0.3f);
  return foot.Graded(0xf2f0a0, kSkin) + shell.At(0, 0.43f, -0.16f).OnBone(kMonsterTail) +
         head.At(0, 0.46f, 0.28f).OnBone(kMonsterHead) + Limbs(stalk);
}

Shape Octopus() {
  constexpr Rgb kSkin = 0xb070f0, kTips = 0xff9ed0;
  Shape head = Sphere(0.33f, 18).Graded(kSkin, 0xc994ff) + Face(0.33f, 0.065f) + Frown(0.33f, 0.065f);
  head += Torus(0.04f, 0.025f, 10, 5).Turned(100, 0, 0).At(0, -0.11f, 0.32f).Painted(kTips).Outlined(0.5f);
  const Shape cap =
      Lathe({{0, 0}, {0.14f, 0}, {0.18f, 0.1f}, {0.13f, 0.09f}, {0.08f, 0.15f}, {0, 0.16f}}, 12) +
      Band(0.15f, 0.022f, 0.03f, kBlue).Outlined(0);
  // Turning after the move swings the cap around the head's centre, so it tilts and still sits on
  // the skull.
  head += cap.At(0, 0.29f, 0).Turned(-6, 0, 16);
  // The colour follows z, which runs along the arm only while it points forwards, so Shaded comes
  // before armAt turns it. At z = 0.375 the two colours mix evenly.
  const Shape arm =
      Tube({{{0, 0.3f, 0.13f}, 0.1f},
            {{0, 0.1f, 0.27f}, 0.08f},
            {{0, 0.08f, 0.42f}, 0.055f},
            {{0, 0.2f, 0.49f}, 0.03f}},
           6, 2)
          .Shaded([](Vec3 p) { return Color::Hex(Mixed(kSkin, kTips, glm::smoothstep(0.25f, 0.5f, p.z))); });
  const auto armAt = [&](float degrees) { return arm.Turned(0, degrees, 0); };
  // Four arms about 45 degrees apart and their mirror images make eight. The front two of a side
  // move as one limb, the rearmost pair moves with the tail bone, and the pair at 112 gets no bone
  // here.
  return head.At(0, 0.53f, 0).OnBone(kMonsterHead) + Limbs(armAt(24) + armAt(68)) + armAt(112).Paired() +
         armAt(157).Paired().OnBone(kMonsterTail);
}

Shape MimicChest() {
  constexpr Rgb kPlanks = 0xb5653a;
  // Lifts the chest to make room for the feet. The joints of kMimicChest include it: the hinge
  // height 0.4 becomes 0.48, and the tongue's root at 0.41 becomes 0.49.
  constexpr Vec3 kLegRoom{0, 0.08f, 0};
  const Shape fang = Cone(0.05f, 0.11f, 6).Glowing(0.5f).Outlined(0.5f);
  const Shape gullet = RoundedBox({0.76f, 0.02f, 0.5f}, 0.01f).Painted(0x6e1f42).Outlined(0);
  // The lid's origin is its hinge, so the middle of the box lies at z = 0.3 here and the fangs at
  // 0.54 hang near the front edge.
  Shape lid = ChestLid(kPlanks) + gullet.At(0, 0.005f, 0.3f);
  lid += (fang.Turned(180, 0, 0).At(0.08f, 0.02f, 0.54f) + fang.Turned(180, 0, 0).At(0.23f, 0.02f, 0.54f))
             .Paired();
  lid += (GoogleEye(0.1f) + Dab(0.21f, 0.06f, kInk).Turned(-20, 0, 20).At(0, 0.085f, 0.065f))
             .Turned(20, 0, 0)
             .At(0.14f, 0.16f, 0.54f)
             .Paired();
  // The knots lie at x = 0, so the scaling widens the tube into a flat tongue without moving its
  // path.
  const Shape tongue = Tube({{{0, 0.41f, 0}, 0.035f},
                             {{0, 0.44f, 0.28f}, 0.04f},
                             {{0, 0.37f, 0.38f}, 0.04f},
                             {{0, 0.25f, 0.39f}, 0.035f}},
                            8, 2)
                           .Scaled(3, 1, 1)
                           .Painted(0xff6f91);
  const Shape box = ChestBox(kPlanks) + gullet.At(0, 0.4f, 0) + fang.At(0.32f, 0.39f, 0.26f).Paired();
  // The lid has to turn before it moves to the hinge, or it would swing about the chest's foot
  // instead. A negative angle raises its front.
  return (box + lid.Turned(-24, 0, 0).At(kChestHinge).OnBone(kMonsterHead) + tongue.OnBone(kMonsterTail))
             .At(kLegRoom) +
         Limbs(Ellipsoid(0.12f, 0.07f, 0.17f, 8).At(0.24f, 0.06f, 0.2f).Painted(kDarkWood));
}

Shape Rooster() {
  // Face and Frown take the same 30 degrees, or the brows would not line up with the eyes.
  Shape head = Sphere(0.21f, 14).Painted(0xfffaf0) + Face(0.21f, 0.042f, 30) + Frown(0.21f, 0.042f, 30);
  head += Cone(0.06f, 0.14f, 8).Turned(95, 0, 0).At(0, -0.03f, 0.18f).Painted(kOrange).Outlined(0.6f);
  head += Ellipsoid(0.035f, 0.06f, 0.035f, 6).At(0.025f, -0.13f, 0.18f).Paired().Painted(kRed).Outlined(0.6f);
  Shape tail;
  float degrees = -32;
  // One angle, -32, 0 and then 32, fans the tail feathers sideways and also sets the red comb
  // lobes from front to back over the head.
  for (const Rgb feather : {kTeal, kBlue, kViolet}) {
    head += Ellipsoid(0.045f, 0.1f, 0.06f, 8).At(0, 0.24f, 0).Turned(-degrees * 0.8f, 0, 0).Painted(kRed);
    tail += Tube({{{0, 0, 0}, 0.04f},
                  {{0, 0.24f, -0.12f}, 0.075f},
                  {{0, 0.33f, -0.27f}, 0.06f},
                  {{0, 0.2f, -0.36f}, 0.02f}},
                 8, 3)
                .Turned(0, 0, degrees)
                .Painted(feather);
    degrees += 32;
  }
  // The inner Paired spreads two toes while the leg stands at x = 0. The later one, after the leg
  // has moved aside, makes the second leg.
  const Shape leg = Rod({0, 0.2f, 0}, {0, 0.03f, 0}, 0.025f, 5) +
                    Rod({0, 0.025f, 0}, {0.05f, 0.025f, 0.1f}, 0.025f, 5).Paired();
  const Shape wing =
      Ellipsoid(0.055f, 0.16f, 0.13f, 10).Graded(0xe8702a, 0xffc060).Turned(25, 0, 18).At(0.28f, 0.37f, 0);
  return Ellipsoid(0.27f, 0.25f, 0.29f, 14).Graded(0xffdca0, 0xfffaf0).At(0, 0.37f, 0) +
         leg.At(0.1f, 0, 0.02f).Paired().Painted(kOrange).Outlined(0.6f) +
         head.At(0, 0.68f, 0.1f).OnBone(kMonsterHead) + Limbs(wing) +
         tail.At(0, 0.4f, -0.2f).OnBone(kMonsterTail);
}

Shape Cactus() {
  constexpr Rgb kDeep = 0x3aa85a, kPale = 0x6ed66a, kClay = 0xe8794a;
  const Shape pot = Lathe({{0, 0}, {0.17f, 0}, {0.2f, 0.03f}, {0.24f, 0.24f}}, 14).Painted(kClay) +
                    Cylinder(0.28f, 0.09f, 14).At(0, 0.2f, 0).Painted(0xf59560);
  const Vec3 radii{0.24f, 0.36f, 0.24f};
  Shape trunk = Ellipsoid(radii.x, radii.y, radii.z, 16).Patterned([](Vec3 p) {
    return SliceOf(p, 16) % 2 ? kPale : 0x5cc862;
  });
  trunk += Face(0.24f, 0.05f) + Frown(0.24f, 0.05f) + LaidOn(Grin(0.1f), radii, 0, -13);
  for (const Vec2 place : Scatter(18, -20)) {
    // Leaves out spines within 60 degrees of the front and below a pitch of 35, where the face is.
    // The cosine copes with yaws beyond a full turn: place 8 has yaw 1100, the same as 20, and
    // pitch 21.5, so it is skipped.
    const bool onFace = std::cos(glm::radians(place.x)) > 0.5f && place.y < 35;
    if (!onFace)
      trunk += LaidOn(Cone(0.014f, 0.07f, 4).Turned(90, 0, 0).Painted(kCream).Outlined(0.3f), radii * 0.98f,
                      place.x, place.y);
  }
  const Shape flower =
      Ellipsoid(0.05f, 0.025f, 0.07f, 6).At(0, 0, 0.075f).Turned(-20, 0, 0).Around(5).Painted(kPink) +
      Sphere(0.04f, 6).At(0, 0.025f, 0).Painted(kYellow);
  trunk += flower.Outlined(0.6f).At(0, 0.35f, 0).Turned(16, 0, -14);
  const Shape arm =
      Tube({{{0.18f, 0.46f, 0}, 0.06f}, {{0.33f, 0.46f, 0.03f}, 0.062f}, {{0.38f, 0.58f, 0.07f}, 0.06f}}, 8,
           2)
          .Graded(kDeep, kPale) +
      Sphere(0.105f, 10).At(0.39f, 0.67f, 0.09f).Painted(kRed) +
      Sphere(0.045f, 6).At(0.31f, 0.64f, 0.14f).Painted(kRed).Outlined(0.5f);
  // The trunk's lower end at 0.2 is hidden by the pot's rim, which reaches 0.29. The arm is
  // already modelled at its final height.
  return pot + trunk.At(0, 0.56f, 0).OnBone(kMonsterHead) + Limbs(arm);
}

}  // namespace

// constinit guarantees that no code runs at start-up to fill these, so other static initialisers
// can read them. The stalks start at this limb joint and ride on the head, hence the last value.
constinit const Monster kSnail{Snail,
                               {{0, 0.34f, 0.27f}, {0.07f, 0.58f, 0.28f}, {0, 0.2f, -0.16f}, kMonsterHead}};
// The limb joint lies between the roots of the two front arms, which move together.
constinit const Monster kOctopus{Octopus, {{0, 0.3f, 0}, {0.08f, 0.28f, 0.08f}, {0, 0.28f, -0.1f}}};
constinit const Monster kMimicChest{MimicChest, {{0, 0.48f, -0.3f}, {0.24f, 0.12f, 0.1f}, {0, 0.49f, 0.1f}}};
constinit const Monster kRooster{Rooster, {{0, 0.52f, 0.06f}, {0.23f, 0.49f, 0.03f}, {0, 0.4f, -0.2f}}};
// The arms grow from the trunk, which is on the head bone, so they follow it. No part uses the
// tail bone, and its joint stays at zero.
constinit const Monster kCactus{Cactus, {{0, 0.27f, 0}, {0.18f, 0.46f, 0}, {0, 0, 0}, kMonsterHead}};

}  // namespace wyldra::art
