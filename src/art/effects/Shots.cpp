/*
 * Builds the shots of the five elements and the shields. A shot is looked up by name in a table of
 * looks, and Dress turns the look into a spinning core with two streams behind it; a power shot is
 * the same at twice the scale, with a ring of stars around it. Meshes are made on first use and
 * shared after that, while Ornament supplies the motion. Shapes are modelled about the y axis
 * where that is easier and turned to face z at the end.
 */
#include <algorithm>

#include "art/effects/Effects.h"
#include "art/effects/Emitters.h"
#include "art/effects/Ornament.h"
#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

// Doubles the core's radius of 0.3 to 0.6.
constexpr float kPowerScale = 2;

// A drop of radius 0.3 whose tail streams towards -z.
Shape Comet() {
  // Pairs of radius and height, so the tail points along +y here. Fireball and WaterDrop turn it
  // by -90 degrees about x, which takes +y to -z.
  return Lathe({{0, -0.3f},
                {0.16f, -0.255f},
                {0.27f, -0.13f},
                {0.3f, 0.02f},
                {0.24f, 0.22f},
                {0.11f, 0.45f},
                {0, 0.7f}},
               18);
}

Shape Fireball() {
  const Shape tongue =
      Tube({{{0, 0, 0.17f}, 0.13f}, {{0.05f, 0.22f, 0.29f}, 0.08f}, {{0.14f, 0.48f, 0.33f}, 0.015f}}, 6, 2);
  return (Comet().Shaded([](Vec3 p) {
           // The colour depends on the distance from the axis: yellow within 0.08, orange from 0.3
           // outwards. That must happen before the final turn, while the axis is still y.
           return Color::Hex(Mixed(0xfff58a, 0xff6a1e, glm::smoothstep(0.08f, 0.3f, std::hypot(p.x, p.z))));
         }) +
          tongue.Around(5).Graded(0xf03a2a, 0xffb030))
      .Glowing()
      .Turned(-90, 0, 0);
}

Shape WaterDrop() {
  return (Comet().Graded(0x1f86f0, 0xc8f4ff) +
          Sphere(0.075f, 8).At(0, 0.1f, 0.4f).Around(3).Painted(0xa8e8ff).Outlined(0.6f))
      .Glowing(0.6f)
      .Turned(-90, 0, 0);
}

Shape LeafWheel() {
  // The colouring comes after Around, so it measures from the middle of the wheel: light at the
  // hub and dark green from 0.4 outwards.
  const Shape leaves =
      Leaf(0.42f).Turned(90, 0, 0).Turned(0, 28, 0).At(0, 0, 0.06f).Around(5).Shaded([](Vec3 p) {
        return Color::Hex(Mixed(0xeaff8a, 0x128a48, std::min(glm::length(p) / 0.4f, 1.0f)));
      });
  // Just the leaves need turning to face z, as the ball looks the same from every side.
  return leaves.Glowing(0.6f).Turned(90, 0, 0) + Sphere(0.13f, 10).Painted(paint::kPink).Glowing(0.6f);
}

Shape SteelStar() {
  // The star already faces z, so its y is passed as the z of SliceOf. Eight slices over four
  // points give a blade one light and one dark half.
  const Shape blades = Puffed(StarOutline(4, 0.42f), 0.2f).Scaled(0.92f).Patterned([](Vec3 p) {
    return SliceOf({p.x, 0, p.y}, 8) % 2 ? 0xffffff : 0x8f9cbd;
  });
  return blades.Glowing(0.8f) + Sphere(0.12f, 10).Painted(paint::kGold);
}

Shape Boulder() {
  const auto dent = [](Vec3 p) {
    // Moves a point in or out by up to 13 percent. It depends on position alone, so vertices at
    // the same spot move together and the rock stays closed.
    return p * (1 + 0.13f * std::sin(17 * p.x + 23 * p.y) * std::cos(19 * p.z));
  };
  const Shape rock = Sphere(0.3f, 8).Warped(dent).Patterned([](Vec3 p) {
    return Mixed(0x7d4a2a, 0xc98a4a, 0.5f + 0.5f * std::sin(31 * p.x + 17 * p.y + 43 * p.z));
  });
  return rock + Sphere(0.1f, 5).At(0, 0.1f, 0.25f).Around(3).Painted(0xd9a05b);
}

// What sets one element apart from another: its core, how that spins, and the two kinds of speck
// it leaves behind.
struct ElementLook {
  std::string_view name;
  MeshRef core;
  Vec3 tumble;  // Degrees a second about each axis.
  Speck wake;
  Palette wakeColors;
  Speck debris;
  Palette debrisColors;
  float debrisGravity;
};

const ElementLook* LookOf(std::string_view element) {
  // The first call builds the meshes of all five elements, whichever one is asked for.
  static const std::vector<ElementLook> looks{
      {"Fire",
       MeshOf(Fireball),
       {0, 0, 600},
       Speck::Puff,
       {0xff5a2a, 0xff9a2a, 0xffd040},
       Speck::Sparkle,
       {0xffe860, 0xff4a2a},
       -3},
      {"Water",
       MeshOf(WaterDrop),
       {0, 0, 420},
       Speck::Ball,
       {0x3fa7f5, 0x7fd4ff, 0xd8f6ff},
       Speck::Hoop,
       {0xffffff, 0x2a8cf0},
       3},
      {"Wood",
       MeshOf(LeafWheel),
       {0, 0, -760},
       Speck::Leaf,
       {0x2fa84a, 0x74d848, 0xc4f060},
       Speck::Heart,
       {0xff9ec4, 0xffffff},
       1},
      {"Metal",
       MeshOf(SteelStar),
       {0, 0, 900},
       Speck::Sparkle,
       {0xffffff, 0x8f9cbd, 0x6a7498},
       Speck::Bolt,
       {0xffe04a},
       0},
      {"Earth",
       MeshOf(Boulder),
       {520, 140, 0},
       Speck::Puff,
       {0xa86c3a, 0xc9925a, 0x8a5a36},
       Speck::Chip,
       {0x70452c, 0x9a6238},
       7},
  };
  const auto found = std::ranges::find(looks, element, &ElementLook::name);
  // The name must match exactly, capitals included. The pointer stays valid because the list is
  // static and does not change after it is built.
  return found == looks.end() ? nullptr : &*found;
}

void Dress(GameObject& object, const ElementLook& look, float scale) {
  // The spin is copied into the motion, which outlives this call. Fire, at 600 degrees a second
  // about z, makes a full turn in 0.6 seconds.
  Ornament::AddTo(object, look.core, SolidLook(), [tumble = look.tumble, scale](float seconds) {
    const Vec3 turn = tumble * seconds;
    // The core also pulses by 6 percent, about four times a second.
    return Ornament::Placement{.rotation = Euler(turn.x, turn.y, turn.z),
                               .scale = Vec3(scale * (1 + 0.06f * std::sin(25 * seconds)))};
  });
  // The wake starts behind the core and is smaller, or it would hide the player's own shots.
  const Vec3 behind = -0.4f * scale * kForward;
  // The wake keeps its rate and gets bigger specks with the scale. The debris gets denser instead,
  // 14 a second for a shot and 28 for a power shot, with sizes from 0.14 to 0.22 or 0.3.
  object.Add<ParticleSystem>(std::vector{Stream(45, {.speck = look.wake,
                                                     .colors = look.wakeColors,
                                                     .size = {0.22f * scale, 0.34f * scale},
                                                     .life = {0.22f, 0.36f},
                                                     .speed = {0.3f},
                                                     .from = behind,
                                                     .radius = 0.08f * scale}),
                                         Stream(14 * scale, {.speck = look.debris,
                                                             .colors = look.debrisColors,
                                                             .size = {0.14f, 0.14f + 0.08f * scale},
                                                             .life = {0.35f, 0.55f},
                                                             .speed = {0.8f, 1.4f * scale},
                                                             .from = behind,
                                                             .gravity = look.debrisGravity})});
}

// In the order of ShieldSide: the player's, then the opponent's.
constexpr Rgb kShieldColors[] = {0x3fb8ff, 0xff5a78};

std::vector<Vec2> ShieldOutline() {
  // Runs anticlockwise from the bottom tip, as seen from +z. Pane and frame both use it, so they
  // fit together.
  return {{0, -1}, {0.42f, -0.78f}, {0.72f, -0.42f}, {0.88f, 0.1f},  {0.9f, 0.72f},    {0.42f, 0.8f},
          {0, 1},  {-0.42f, 0.8f},  {-0.9f, 0.72f},  {-0.88f, 0.1f}, {-0.72f, -0.42f}, {-0.42f, -0.78f}};
}

Shape ShieldPane(Rgb color) {
  std::vector<Vec2> outline = ShieldOutline();
  const int corners = static_cast<int>(outline.size());
  // u picks a corner and v goes from the middle to the rim. The remainder closes the loop: with 12
  // corners, u = 1 gives 12 % 12 = 0, the first corner again. Rounding guards against u * corners
  // falling just short of a whole number.
  const Shape pane = Surface(
      corners, 1, [&](float u, float v) { return Vec3(outline[std::lround(u * corners) % corners] * v, 0); });
  // The exact comparison works because the middle is a corner times 0. It is nearly clear there,
  // and the colour thickens towards the rim.
  return pane.Shaded([&](Vec3 p) { return p == Vec3(0) ? Color{1, 1, 1, 0.15f} : Color::Hex(color, 0.6f); });
}

Shape ShieldFrame(Rgb color) {
  Shape frame;
  // Starting from the last corner makes the first rod the one that closes the frame.
  Vec2 from = ShieldOutline().back();
  for (const Vec2 to : ShieldOutline()) {
    frame += Rod(Vec3(from, 0), Vec3(to, 0), 0.055f);
    from = to;
  }
  return (frame.Graded(color, Mixed(color, paint::kWhite, 0.6f)) +
          StarBadge(0.42f, paint::kYellow).Scaled(1, 1, 1.6f).At(0, 0.95f, 0))
      .Glowing(0.8f)
      .Outlined(0.6f);
}

}  // namespace

void AddShot(GameObject& object, std::string_view element) {
  // An unknown element leaves the object as it was.
  if (const ElementLook* look = LookOf(element)) Dress(object, *look, 1);
}

void AddPowerShot(GameObject& object, std::string_view element) {
  const ElementLook* look = LookOf(element);
  // Returns before the orbit is added, or an unknown element would still show a ring of stars.
  if (!look) return;
  Dress(object, *look, kPowerScale);
  // Has the same colours for every element, so one mesh serves them all. It is built at its final
  // size, with radius 0.95 around a core of 0.6, and is not scaled by kPowerScale.
  static const MeshRef orbit = MeshOf([] {
    const Shape stars =
        StarBadge(0.3f, paint::kYellow).Turned(90, 0, 0).Scaled(1, 1.5f, 1).At(0, 0, 0.95f).Around(4);
    // Outlined(0) comes before the stars are added, so it affects the thin ring alone.
    return (Torus(0.95f, 0.025f, 28, 4).Outlined(0) + stars).Glowing().Turned(90, 0, 0);
  });
  Ornament::AddTo(object, orbit, SolidLook(), [](float seconds) {
    return Ornament::Placement{
        .rotation = Euler(22 * std::sin(7 * seconds), 22 * std::cos(7 * seconds), -330 * seconds)};
  });
}

void AddShield(GameObject& object, ShieldSide side) {
  // Keeps the two parts of a shield together. MeshOf takes a function, so the colour is captured
  // in lambdas.
  struct Meshes {
    explicit Meshes(Rgb color)
        : pane(MeshOf([color] { return ShieldPane(color); })),
          frame(MeshOf([color] { return ShieldFrame(color); })) {}
    MeshRef pane, frame;
  };
  // Both sides are built the first time a shield is added. The order must match ShieldSide, whose
  // value is the index below.
  static const Meshes meshes[] = {Meshes(kShieldColors[0]), Meshes(kShieldColors[1])};
  const auto index = static_cast<std::size_t>(side);
  // Pane and frame share this motion and start together, so the edge stays on the pane as both
  // swell by 2 percent.
  const auto breathe = [](float seconds) {
    return Ornament::Placement{.scale = Vec3(1 + 0.02f * std::sin(5 * seconds))};
  };
  // The pane needs LightLook for its vertex alpha to show; the frame is solid and outlined.
  Ornament::AddTo(object, meshes[index].pane, LightLook(), breathe);
  Ornament::AddTo(object, meshes[index].frame, SolidLook(), breathe);
  object.Add<ParticleSystem>(std::vector{Stream(7, {.speck = Speck::Sparkle,
                                                    .colors = {paint::kWhite},
                                                    .size = {0.14f, 0.26f},
                                                    .life = {0.7f},
                                                    .radius = 0.8f,
                                                    .direction = kForward,
                                                    .gravity = -0.6f,
                                                    .flat = true})});
}

}  // namespace wyldra::art
