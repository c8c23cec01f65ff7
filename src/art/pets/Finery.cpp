/*
 * Builds what a rank adds to a pet, as a mesh apart from the body, and the aura as components on a
 * game object. The pieces are placed by probing the figure's skin field, so they fit any species:
 * AroundNeck finds the neckline, and the band, bell, kerchief and knot are all placed from it.
 * BuildFinery never calls AddSkin, so the mesh holds the finery alone.
 */
#include "art/pets/Finery.h"

#include <cmath>

#include "art/modelling/Outlines.h"
#include "art/modelling/Primitives.h"
#include "art/pets/Sculpture.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"

namespace wyldra::art {
namespace {

constexpr Rgb kGold = 0xffd23f;
constexpr Rgb kWhite = 0xffffff;
constexpr Rgb kRuby = 0xe8304f;
constexpr Rgb kViolet = 0x8a55f0;
constexpr Rgb kGlowEdge = 0xc45cff;
constexpr Rgb kGlowCore = 0xfffbd0;
constexpr float kAuraRadius = 0.7f;

// A point of the band that fits around the neck, `turn` of the way round from the throat.
Vec3 AroundNeck(const Sculpture& sculpture, float turn) {
  constexpr float kStep = 0.01f;
  constexpr float kMostSlack = 1.25f;
  const Figure& figure = sculpture.figure;
  const float dip = figure.plan == BodyPlan::FourLegged ? 17 : 6;
  // A `turn` of 0 faces forward and 0.5 is the nape. The dip is applied last, so it tilts the
  // whole ring, lower at the throat than at the nape.
  const Vec3 out = Euler(dip, 0, 0) * Euler(0, 360 * turn, 0) * kForward;
  float radius = figure.neckRadius / 2;
  // Walks outwards until it leaves the skin. The limit stops it where the body goes on, as along a
  // back: a neckRadius of 0.3 is searched from 0.15 to about 0.375.
  while (radius < figure.neckRadius * kMostSlack &&
         sculpture.Field().Sample(figure.neck + out * radius).distance < 0) {
    radius += kStep;
  }
  // On a broad back that point is still under the skin.
  return sculpture.Field().Snap(figure.neck + out * radius - kUp * 0.03f).position;
}

Shape NeckBand(const Sculpture& sculpture, float thickness) {
  constexpr int kKnots = 14;
  std::vector<TubeKnot> knots;
  // The first and last knots, at turns of 0.5 and 1.5, coincide and close the band at the nape,
  // where the seam is least seen. Knot 7 lies at the throat.
  for (int i = 0; i <= kKnots; ++i)
    knots.push_back({AroundNeck(sculpture, 0.5f + 1.0f * i / kKnots), thickness});
  return Tube(knots, 8, 2);
}

// Where something hanging from the throat rests on the chest.
Vec3 OnChest(const Sculpture& sculpture, float drop) {
  const Vec3 throat = AroundNeck(sculpture, 0);
  // Starts 0.3 in front of the throat and looks backwards, to meet the chest from outside.
  return sculpture.Field().Cast(throat + Vec3(0, -drop, 0.3f), -kForward);
}

void AddCollar(Sculpture& sculpture) {
  sculpture.Attach(NeckBand(sculpture, 0.05f), kBody, kRuby);
  // The bell's radius is 0.085 and its centre only 0.07 off the chest, so it sinks in slightly and
  // leaves no gap.
  const Vec3 bell = OnChest(sculpture, 0.08f) + kForward * 0.07f;
  sculpture.Attach(Sphere(0.085f).At(bell), kBody, kGold);
  sculpture.Attach(Ellipsoid(0.014f, 0.035f, 0.02f, 6).At(bell + Vec3(0, -0.03f, 0.068f)), kBody,
                   Paint(kInk).Glowing());
}

void AddScarf(Sculpture& sculpture, Rgb cloth, Rgb badge) {
  sculpture.Attach(NeckBand(sculpture, 0.07f), kBody, cloth);

  const Vec3 top = OnChest(sculpture, 0.04f);
  const Vec3 tip = OnChest(sculpture, 0.26f);
  // Hangs a flat shape on the chest. Taking the larger z of top and tip keeps the cloth in front
  // of both, and the square of x bends its sides back around the body: by 0.18 at its corners,
  // where x is 0.25.
  const auto drape = [&](Vec3 p) {
    return Vec3(p.x, top.y + p.y - 0.08f, std::max(top.z, tip.z) + 0.04f + p.z - 2.9f * p.x * p.x);
  };
  const std::vector<Vec2> kerchief{{0, -0.19f},     {0.04f, -0.17f},  {0.15f, -0.06f},
                                   {0.25f, 0.08f},  {0.12f, 0.1f},    {-0.12f, 0.1f},
                                   {-0.25f, 0.08f}, {-0.15f, -0.06f}, {-0.04f, -0.17f}};
  sculpture.Attach(Puffed(kerchief, 0.07f).Warped(drape), kBody, cloth);
  // The star goes through the same drape as the cloth, so it bends with it. It is moved forward by
  // 0.04 before the warp, to stand out from it.
  sculpture.Attach(Puffed(StarOutline(), 0.3f).Scaled(0.14f).At(0, -0.04f, 0.04f).Warped(drape), kBody,
                   Paint(badge).Glowing());

  const Vec3 knot = AroundNeck(sculpture, 0.33f) + Vec3(0.04f, 0, -0.02f);
  sculpture.Attach(Sphere(0.085f, 10).At(knot), kBody, cloth);
  // Each end is narrow at the knot, widest at 60% of its length and narrow again at the tip, like
  // gathered cloth.
  for (const Vec3 end : {Vec3(0.3f, 0.03f, -0.2f), Vec3(0.25f, -0.2f, -0.1f)}) {
    sculpture.Attach(Tube({{knot, 0.03f}, {knot + end * 0.6f, 0.07f}, {knot + end, 0.02f}}), kBody, cloth);
  }
}

void AddGlowingMarkings(Sculpture& sculpture) {
  const Figure& figure = sculpture.figure;
  // `direction` points from the centre to the side to be marked and need not have unit length. The
  // edge star is 1.7 times as wide as the core and two layers lower, so it shows as a rim.
  const auto mark = [&](Vec3 direction, Vec3 centre, float size) {
    const Vec3 anchor = sculpture.Field().Cast(centre, glm::normalize(-direction));
    const Shape star = Puffed(StarOutline(4, 0.42f), 0.02f);
    sculpture.Lay(star.Scaled(size * 1.7f), anchor, 2, Paint(kGlowEdge).Glowing());
    sculpture.Lay(star.Scaled(size), anchor, 4, Paint(kGlowCore).Glowing());
  };
  mark({0, 0.66f, 1}, figure.skull, 0.18f);
  for (const float side : {-1.0f, 1.0f}) {
    mark({side, 0.22f, 0.45f}, figure.skull, 0.11f);

    mark({side, -0.2f, -0.7f}, figure.torso, 0.15f);
  }
  // Lopsided, because a pair on the back of the head would pass for eyes.
  mark({0.5f, 0.45f, -1}, figure.skull, 0.21f);
  mark({0.85f, -0.1f, -1}, figure.skull, 0.11f);
  mark({-0.45f, -0.1f, -1}, figure.skull, 0.12f);
}

void AddCrown(Sculpture& sculpture) {
  constexpr int kPoints = 5;
  constexpr float kBand = 0.1f;
  const Shape band =
      Lathe({{0, 0}, {0.15f, 0}, {0.165f, 0.02f}, {0.175f, kBand}, {0.14f, kBand}, {0, kBand}});
  // One point, made at the front and then repeated around the band. Its foot starts 0.02 below the
  // band's top, so no gap shows, and its ball reaches 0.272, just within kCrownHeight.
  const Shape point =
      Tube({{{0, kBand - 0.02f, 0.125f}, 0.06f}, {{0, kCrownHeight - 0.06f, 0.19f}, 0.014f}}, 6, 1) +
      Sphere(0.032f, 8).At(0, kCrownHeight - 0.04f, 0.195f);
  // Repeated as often as the points and from the same front position, so each jewel sits below a
  // point.
  const Shape jewels = Ellipsoid(0.035f, 0.042f, 0.025f, 8).At(0, 0.07f, 0.18f).Around(kPoints);
  const Vec3 seat = sculpture.figure.crown - kUp * 0.02f;
  sculpture.Attach((band + point.Around(kPoints)).Graded(0xffb92e, 0xffec7a).At(seat), kHead, kWhite);
  sculpture.Attach(jewels.At(seat), kHead, Paint(kRuby).Glowing());
}

MeshData AuraRing() {
  // Runs before the ring is scaled, so the radius is 1 at its brightest. Opacity starts at 0.9 and
  // reaches 0 at radii of 0.8 and 1.2 and at a height of 0.3, which are the borders of pool and
  // wall, so no hard edge shows.
  const auto glow = [](Vec3 p) {
    const float radius = glm::length(Vec2(p.x, p.z));
    return Color::Hex(0xffe45c, std::max(0.0f, 0.9f - std::abs(radius - 1) * 4.5f - p.y * 3));
  };
  const Shape pool = Lathe({{1.2f, 0}, {1, 0}, {0.8f, 0}}, 28);
  const Shape wall = Lathe({{1, 0}, {1, 0.3f}}, 28);
  return (pool + wall).Shaded(glow).Scaled(kAuraRadius).At(0, 0.02f, 0).ToMeshData();
}

Picture Sparkle() {
  return Picture::Paint(32, 32, [](Vec2 uv) {
    // The roots make a star with four arms: their sum is 1 at the end of an axis but 1.41 at {0.5,
    // 0.5}, which is already clear.
    const Vec2 reach = glm::sqrt(glm::abs(uv * 2.0f - 1.0f));
    return Color{1, 1, 1, glm::smoothstep(1.1f, 0.9f, reach.x + reach.y)};
  });
}

}  // namespace

MeshData BuildFinery(const Figure& figure, Rank rank) {
  Sculpture sculpture(figure);
  if (rank == Rank::Uncommon) AddCollar(sculpture);
  if (rank == Rank::Rare) AddScarf(sculpture, kRuby, kWhite);
  if (rank == Rank::Epic) AddScarf(sculpture, kViolet, kGlowCore);
  // Compares by order, so Rank must stay sorted from low to high. A Legendary pet gets the
  // markings here and its own scarf and crown below.
  if (rank >= Rank::Epic) AddGlowingMarkings(sculpture);
  if (rank == Rank::Legendary) {
    AddScarf(sculpture, kGold, kRuby);
    AddCrown(sculpture);
  }
  return std::move(sculpture).Finish();
}

void AddAura(GameObject& object) {
  // The statics are made on the first call and shared by the auras of later pets.
  static const MeshRef ring = MakeMesh(AuraRing);
  static const MaterialRef light =
      MakeMaterial({.shading = Shading::Unlit, .transparent = true, .doubleSided = true, .hazy = false});
  static const TextureRef sparkle = Texture::FromFunction("Sparkle", Sparkle);
  object.Add<MeshRenderer>(ring, light);
  // The sparkles move with the pet, as they are not in world space. Their size is 0 at both ends
  // of their life, so they don't pop in or out, and the dip to 0.6 between makes them twinkle.
  object.Add<ParticleSystem>(std::vector<Emitter>{{.texture = sparkle,
                                                   .loop = true,
                                                   .rate = 9,
                                                   .offset = {0, 0.2f, 0},
                                                   .radius = kAuraRadius * 1.2f,
                                                   .flat = true,
                                                   .spread = 10,
                                                   .worldSpace = false,
                                                   .life = {1.2f, 2},
                                                   .speed = {0.5f, 0.9f},
                                                   .size = {0.16f, 0.32f},
                                                   .colors = {Color::Hex(kGold), Color::Hex(kGlowCore)},
                                                   .sizeOverLife = {0, 1, 0.6f, 1, 0}}});
}

}  // namespace wyldra::art
