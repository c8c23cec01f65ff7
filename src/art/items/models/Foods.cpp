/*
 * Models the foods from turned profiles, ellipsoids, tubes and boxes, coloured as they are joined.
 * Jars share Marmalade() and the domed breads share Roll(), while the rest are built directly.
 * Parts are mostly sunk slightly into one another or stand slightly proud, which hides the joins
 * and keeps surfaces from coinciding. Proportions matter more than size, since the item table
 * scales each food to one unit.
 */
#include "art/items/models/Foods.h"

#include <array>

#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

using namespace paint;

constexpr Rgb kDough = 0xffdf9e, kCrust = 0xe08a32, kCrumb = 0xffefc4;

Shape Marmalade(Rgb deep, Rgb pale, Rgb cloth, const Shape& emblem) {
  Shape jar =
      Lathe({{0, 0}, {0.27f, 0}, {0.36f, 0.04f}, {0.4f, 0.14f}, {0.4f, 0.52f}, {0.37f, 0.63f}, {0.28f, 0.7f}},
            20)
          .Graded(deep, pale);
  // The label stands 0.012 proud of the glass, and its ends slope back to the jar's own radius.
  jar += Lathe({{0.4f, 0.17f}, {0.412f, 0.18f}, {0.412f, 0.48f}, {0.4f, 0.49f}}, 20).Painted(kCream);
  jar += FrontAndBack(emblem, 0.42f, 0.33f);
  const auto frill = [](Vec3 p) {
    // Only the hem below 0.7 ripples, in 8 waves of 7%: its radius of 0.43 varies from about 0.40
    // to 0.46. The 32 sides of the cloth give each wave four, so fewer would flatten it.
    const float ripple = p.y < 0.7f ? 1 + 0.07f * std::cos(8 * std::atan2(p.z, p.x)) : 1;
    return Vec3{p.x * ripple, p.y, p.z * ripple};
  };
  const auto gingham = [&](Vec3 p) {
    // Adds an upright stripe and a level one to give 0, 1 or 2: white, half-tinted or full colour
    // where they cross, as in woven cloth.
    const int stripes = SliceOf(p, 16) % 2 + (p.y < 0.76f || (p.y > 0.86f && std::hypot(p.x, p.z) > 0.2f));
    return Mixed(kWhite, cloth, stripes / 2.0f);
  };
  jar += Lathe({{0.2f, 0.68f},
                {0.43f, 0.64f},
                {0.32f, 0.76f},
                {0.33f, 0.86f},
                {0.29f, 0.9f},
                {0.2f, 0.915f},
                {0, 0.92f}},
               32)
             .Patterned(gingham)
             .Warped(frill);
  // The string goes where the cloth is narrowest, 0.32 at a height of 0.76.
  return jar + Band(0.325f, 0.022f, 0.77f, kDarkWood).Outlined(0);
}

// A baked dome with `topping` strewn over it.
Shape Roll(Vec3 radii, Rgb base, Rgb crust, const Shape& topping, int pieces) {
  // A unit ball takes the radii, and then its lower half is flattened by half, so a height radius
  // of 0.27 reaches only 0.135 below the origin. The upper half keeps its true curve, on which the
  // topping is laid.
  Shape roll = Sphere(1, 20)
                   .Scaled(radii.x, radii.y, radii.z)
                   .Warped([](Vec3 p) {
                     return Vec3{p.x, p.y < 0 ? p.y / 2 : p.y, p.z};
                   })
                   .Graded(base, crust);
  for (const Vec2 place : Scatter(pieces, 28))
    roll += LaidOn(topping.Turned(0, 0, place.x * 3), radii, place.x, place.y);
  return roll;
}

}  // namespace

Shape Apple() {
  // The profile begins and ends on the axis, which closes the skin. Its last points drop from 0.85
  // to 0.73 to make the hollow for the stalk.
  const Shape fruit = Lathe({{0, 0.06f},
                             {0.12f, 0.01f},
                             {0.23f, 0.02f},
                             {0.35f, 0.13f},
                             {0.45f, 0.32f},
                             {0.49f, 0.52f},
                             {0.46f, 0.68f},
                             {0.37f, 0.8f},
                             {0.24f, 0.85f},
                             {0.11f, 0.82f},
                             {0, 0.73f}},
                            32);
  return fruit.Graded(0xe82c4c, 0xff6a52) +
         Tube({{{0, 0.74f, 0}, 0.025f}, {{0.01f, 0.9f, 0}, 0.028f}, {{0.07f, 1.02f, 0}, 0.04f}}, 6, 2)
             .Painted(kDarkWood) +
         Leaf(0.42f).Turned(-20, 0, 62).At(0, 0.88f, 0);
}

Shape LemonMarmalade() {
  // The longer, thinner dab sticks out at both sides as the lemon's tips.
  const Shape lemon = Dab(0.27f, 0.2f, 0xffc400) + Dab(0.34f, 0.08f, 0xffc400) +
                      Leaf(0.13f).Turned(0, 0, -50).At(0.02f, 0.06f, 0.02f).Outlined(0);
  return Marmalade(0xffa51f, 0xffe14d, kGreen, lemon);
}

Shape BerryMarmalade() { return Marmalade(0xe83e86, 0xff92bd, kRed, HeartBadge(0.23f, kRed).Outlined(0)); }

Shape Loaf() {
  const Vec3 radii{0.55f, 0.27f, 0.27f};
  Shape loaf = Roll(radii, kDough, kCrust, {}, 0);
  for (const float x : {-0.25f, 0.0f, 0.25f}) {
    // How much the loaf has narrowed at this slash: 1 in the middle and about 0.89 at 0.25. The
    // arc below is round, so it relies on the loaf's height and depth radii being equal.
    const float girth = std::sqrt(1 - x * x / (radii.x * radii.x));
    std::vector<TubeKnot> slash;
    for (const float along : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
      const float reach = 0.245f * girth;
      // `along` is also the angle from the top in radians. The tube thins towards its ends: the
      // middle slash reaches 0.295 at the top, proud of the crust's 0.27, but only 0.267 at the
      // ends, where it sinks in.
      slash.push_back({{x + along * 0.05f, reach * std::cos(along), reach * std::sin(along)},
                       0.05f - 0.028f * along * along});
    }
    loaf += Tube(slash, 6, 2).Painted(kCrumb).Outlined(0);
  }
  return loaf;
}

Shape Bun() {
  return Roll({0.5f, 0.42f, 0.5f}, 0xffe9b8, 0xec9a3a, Dab(0.045f, 0.09f, kCream), 16) +
         Face(0.49f, 0.05f, 15).Turned(-13, 0, 0);
}

Shape TinLoaf() {
  Shape loaf = RoundedBox({0.98f, 0.44f, 0.5f}, 0.07f).Graded(0xf2bd6e, kDough);
  for (const float x : {-0.31f, 0.0f, 0.31f})
    loaf += Ellipsoid(0.23f, 0.21f, 0.31f, 14).Graded(0xf5b860, 0xcc7026).At(x, 0.23f, 0);
  // The middle dome ends at 0.44, and the butter, 0.04 thick and centred at 0.45, settles slightly
  // into it.
  return loaf + RoundedBox({0.17f, 0.04f, 0.15f}, 0.02f)
                    .Turned(0, 25, 6)
                    .At(0, 0.45f, 0)
                    .Painted(0xfff07a)
                    .Outlined(0.5f);
}

Shape StarBread() {
  // Built lying flat, because Around() copies about the upright axis, and then stood up to face
  // +z.
  const auto star = [](float reach, float plumpness) {
    Shape shape = Ellipsoid(plumpness * 1.5f, plumpness * 1.5f, plumpness * 1.05f, 12).Turned(90, 0, 0);
    shape += Tube({{{0, 0, 0.1f}, plumpness}, {{0, 0, reach}, plumpness * 0.5f}}, 10, 1).Around(5);
    return shape.Turned(-90, 0, 0);
  };
  constexpr std::array kSprinkles{kWhite, kYellow, kTeal, kViolet};
  Shape icing = star(0.37f, 0.16f).Painted(kPink).Outlined(0.3f);
  for (int i = 0; i < 10; ++i) {
    // Even sprinkles fall at multiples of 72 degrees, out along the five arms, and odd ones in the
    // hollows between. The outer ones sit less far forward because the arms taper.
    const Vec3 place = i % 2 ? Vec3{0, 0.1f, 0.156f} : Vec3{0, 0.28f, 0.108f};
    icing += Dab(0.03f, 0.075f, kSprinkles[i % 4]).Turned(0, 0, i * 50.0f).At(place).Turned(0, 0, i * 36.0f);
  }
  // The icing is smaller than the bread but pushed forward, so that it shows through on the face
  // with a rim of crust around it.
  return star(0.41f, 0.19f).Graded(kCrust, 0xf7c070) + icing.At(0, 0, 0.085f).Around(2);
}

Shape SeededCob() {
  const Shape weights = Cylinder(0.14f, 0.08f, 12).At(0, 0.12f, 0) + Cylinder(0.1f, 0.06f, 12).At(0, 0.2f, 0);
  const Shape dumbbell = Rod({-0.28f, 0, 0}, {0.28f, 0, 0}, 0.03f).Painted(0xdfe6f2) +
                         weights.Turned(0, 0, 90).Paired().Painted(kRed);
  // The weights hang down to 0.33 and bite into the dome, which is 0.38 high, while the bar stays
  // clear above it.
  return Roll({0.5f, 0.38f, 0.46f}, 0xd99552, 0x8f4a26, Dab(0.07f, 0.13f, 0xf7dfa0), 18) +
         dumbbell.Outlined(0.7f).At(0, 0.47f, 0).Turned(0, 10, 10);
}

Shape WingedCroissant() {
  struct Fold {
    float degrees, girth;
  };
  Shape half;
  for (const Fold fold : {Fold{27, 0.19f}, Fold{52, 0.145f}, Fold{74, 0.1f}, Fold{91, 0.062f}}) {
    // Each fold is raised to 0.4 and then swung about the origin, which lays them along an arc
    // that thins towards the tip.
    half += Ellipsoid(0.07f + fold.girth * 0.35f, fold.girth, fold.girth, 10)
                .Graded(kDough, kCrust)
                .At(0, 0.4f, 0)
                .Turned(0, 0, -fold.degrees);
  }
  for (const float feather : {0.0f, 1.0f, 2.0f}) {
    half += Ellipsoid(0.06f, 0.2f - feather * 0.035f, 0.035f, 8)
                .At(0, 0.17f - feather * 0.02f, 0)
                .Graded(0x8fd8ff, kWhite)
                .Turned(0, 0, -30 - feather * 27)
                .At(0.24f, 0.48f, 0);
  }
  // The middle fold is added after the mirroring, or there would be two in the same place.
  return half.Paired() + Ellipsoid(0.16f, 0.22f, 0.22f, 14).Graded(kDough, kCrust).At(0, 0.4f, 0);
}

Shape MilkCarton() {
  Shape carton = RoundedBox({0.52f, 0.72f, 0.52f}, 0.04f).At(0, 0.36f, 0);
  carton += RoundedBox({0.535f, 0.17f, 0.535f}, 0.04f).At(0, 0.08f, 0).Painted(kBlue);
  // A square bar on its edge makes the gable. Flattened to 0.8, it rises about 0.22 above its
  // centre, to near 0.93, and its lower half is hidden in the carton.
  carton += RoundedBox({0.5f, 0.39f, 0.39f}, 0.03f)
                .Turned(45, 0, 0)
                .Scaled(1, 0.8f, 1)
                .At(0, 0.71f, 0)
                .Painted(kBlue);
  carton += RoundedBox({0.5f, 0.14f, 0.05f}, 0.02f).At(0, 0.95f, 0);
  const Shape drop = Lathe({{0, -0.13f}, {0.08f, -0.11f}, {0.12f, -0.03f}, {0.09f, 0.06f}, {0, 0.19f}}, 12)
                         .Scaled(1, 1, 0.15f)
                         .Painted(0x6cc4ff)
                         .Outlined(0);
  const Shape smile = (Eye(0.04f).At(0.11f, 0, 0) + Dab(0.08f, 0.045f, kPink).At(0.17f, -0.08f, 0)).Paired() +
                      Dab(0.06f, 0.05f, kRed).At(0, -0.06f, 0);
  // The faces go on the front and back, and the quarter turn sends the drops to the two sides.
  return carton + smile.At(0, 0.44f, 0.262f).Around(2) + drop.At(0, 0.4f, 0.26f).Turned(0, 90, 0).Around(2);
}

Shape HoneyMilk() {
  Shape bottle =
      Lathe(
          {{0, 0}, {0.22f, 0}, {0.29f, 0.06f}, {0.3f, 0.42f}, {0.26f, 0.56f}, {0.16f, 0.72f}, {0.15f, 0.88f}},
          18)
          .Graded(0xffe9a8, kWhite);
  // As on the jars, the label stands 0.01 proud of the bottle, and the star at 0.315 sits just in
  // front of it.
  bottle += Lathe({{0.295f, 0.13f}, {0.31f, 0.14f}, {0.31f, 0.43f}, {0.295f, 0.44f}}, 18).Painted(kViolet);
  bottle += FrontAndBack(StarBadge(0.28f, kYellow).Outlined(0), 0.315f, 0.275f);
  bottle += Cylinder(0.2f, 0.12f).At(0, 0.86f, 0).Painted(kGold);
  return bottle + Band(0.16f, 0.025f, 0.74f, kRed).Outlined(0) + BowTie(0.32f, kRed).At(0, 0.73f, 0.19f);
}

}  // namespace wyldra::art
