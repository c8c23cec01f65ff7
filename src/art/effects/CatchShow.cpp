/*
 * Builds the particles and moving meshes of a ten-second show and of a looping halo. The emitters
 * carry their timing as delays, while the meshes work theirs out from the seconds that Ornament
 * passes to their motion functions. Both sides share kFinaleAt, so the meshes begin to vanish at
 * the moment the last burst goes off. The motions keep no state, so a show that is switched on
 * again starts from the beginning.
 */
#include "art/effects/CatchShow.h"

#include "art/effects/Emitters.h"
#include "art/effects/Ornament.h"
#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

using namespace paint;
using Placement = Ornament::Placement;

constexpr float kShowSeconds = 10;
constexpr float kFinaleAt = 9.2f;  // Seconds; early enough to play out before the show is removed.
constexpr float kRadius = 1.15f;
constexpr float kHeight = 2.2f;
constexpr Vec3 kAboveGround{0, 0.04f, 0};

// Stays at 1 after ten seconds, so sizes that depend on it stop changing however long the object
// lives.
float Progress(float seconds) { return std::min(seconds / kShowSeconds, 1.0f); }

// 0 to 1 as a part joins the show at `entry` seconds, and back to 0 in the finale.
float Presence(float seconds, float entry) {
  // The entry takes 0.4 seconds and the exit 0.5, so parts are gone by 9.7. An entry must end
  // before kFinaleAt, or the two steps would overlap and the part would not reach 1.
  return glm::smoothstep(entry, entry + 0.4f, seconds) -
         glm::smoothstep(kFinaleAt, kFinaleAt + 0.5f, seconds);
}

// A turn about the pet that speeds up as the show goes on.
Quat Whirl(float seconds, float degreesASecond) {
  // At 110 degrees a second, 5 seconds give 110 * 5 * 1.75 = 962.5 degrees. Past ten seconds the
  // factor stays at 2.5, so the halo's -60 settles to a steady -150 degrees a second.
  return Euler(0, degreesASecond * seconds * (1 + 1.5f * Progress(seconds)), 0);
}

Shape FlatBand(float inner, float outer, Color innerColor, Color outerColor) {
  return Lathe({{outer, 0}, {inner, 0}}, 40).Shaded([&](Vec3 p) {
    // Comparing with the middle radius, not with an edge, keeps rounding in the lathe from picking
    // the wrong colour.
    return glm::length(p) < (inner + outer) / 2 ? innerColor : outerColor;
  });
}

Shape GroundSeal() {
  const Color white{}, gold = Color::Hex(kYellow);
  // kRadius is the middle of the violet and pink band (1.01 to 1.29), and the lift of 0.01 keeps
  // the stars from lying in the same plane as it.
  const Shape star = Extruded(StarOutline(), 0.01f).Scaled(0.26f).Turned(90, 0, 0).At(0, 0.01f, kRadius);
  // Neighbouring bands share a radius so that no gap shows. The innermost starts at alpha 0, which
  // lets the seal fade in from the middle.
  return FlatBand(0.55f, 0.97f, gold.WithAlpha(0), gold.WithAlpha(0.7f)) +
         FlatBand(0.97f, 1.01f, white, white) +
         FlatBand(1.01f, 1.29f, Color::Hex(kViolet, 0.85f), Color::Hex(kPink, 0.85f)) +
         FlatBand(1.29f, 1.34f, white, white) + star.Around(10).Painted(kYellow);
}

// Three ribbons that wind up around the pet.
Shape Swirl() {
  Shape swirl;
  float start = 0;
  for (const Rgb color : {0xff7fbf, 0x5fe0ff, 0xffe860}) {
    const Shape ribbon = Surface(28, 1, [&](float u, float v) {
      // u runs along the ribbon and turns it 330 degrees, nearly once round the pet.
      const Vec3 out = Euler(0, start - 330 * u, 0) * kForward;
      // The radius narrows from 1.15 to about 0.86 at the top. The sine is 0 at both ends of u, so
      // v adds no width there and the ribbon tapers to points.
      return out * kRadius * (1 - 0.25f * u) + kUp * (kHeight * u + 0.16f * v * std::sin(kPi * u));
    });
    swirl += ribbon.Graded(Color::Hex(color, 0.95f), Color::Hex(Mixed(color, kWhite, 0.5f), 0.75f));
    start += 120;
  }
  return swirl;
}

// Shared by the show and the halo. The ring has radius 1, so the scale given to an Ornament is the
// radius in units.
const MeshRef& Hoop() {
  static const MeshRef hoop = MeshOf([] {
    return (Torus(1, 0.045f, 32, 6).Painted(kGold) + StarBadge(0.24f, kYellow).At(0, 0, 1.04f).Around(4))
        .Glowing(0.7f)
        .Outlined(0.6f);
  });
  return hoop;
}

}  // namespace

std::vector<Emitter> CatchShowEmitters() {
  constexpr Vec3 kHeart{0, 1, 0};
  std::vector<Emitter> emitters;
  // Each wave adds to those before it, and rises faster.
  for (const float entry : {0.0f, 3.0f, 6.0f}) {
    // Delay and length add up to kFinaleAt in each wave: the one at 3 seconds streams 13 specks a
    // second for 6.2 seconds. The rates are 10, 13 and 16, so 39 specks a second rise once the
    // third has joined.
    emitters.push_back(StreamFor(kFinaleAt - entry, 10 + entry,
                                 {.speck = entry == 3 ? Speck::Star : Speck::Sparkle,
                                  .colors = {kYellow, kWhite, 0xffb8dc, 0x9ff0ff},
                                  .size = {0.14f, 0.28f},
                                  .life = {1, 1.4f},
                                  .speed = {0.9f + entry / 5, 1.5f + entry / 5},
                                  .radius = kRadius * 1.15f,
                                  .spread = 6,
                                  .delay = entry,
                                  .flat = true}));
  }
  emitters.push_back(Flash(Speck::Hoop, kWhite, 4, 0.5f, kHeart, kFinaleAt));
  emitters.push_back(Flash(Speck::Sparkle, kWhite, 2.4f, 0.45f, kHeart, kFinaleAt));
  // These stars live 0.75 seconds from 9.2, so they have gone by the time the show reaches ten
  // seconds.
  emitters.push_back(Burst(30, {.speck = Speck::Star,
                                .colors = {kYellow, kPink, kTeal, kWhite},
                                .size = {0.24f, 0.42f},
                                .life = {0.75f},
                                .speed = {4, 7},
                                .from = kHeart,
                                .drag = 3,
                                .delay = kFinaleAt}));
  return emitters;
}

void AddCatchShowMeshes(GameObject& object) {
  // Built once and shared by later shows; the motion functions hold what differs over time.
  static const MeshRef seal = MeshOf(GroundSeal), swirl = MeshOf(Swirl);
  Ornament::AddTo(object, seal, LightLook(), [](float seconds) {
    return Placement{kAboveGround, Whirl(seconds, -25), Vec3(Presence(seconds, 0))};
  });
  Ornament::AddTo(object, swirl, LightLook(), [](float seconds) {
    // The swirl fades in through its alpha, which LightLook blends, while its height grows from
    // 0.4 to 1.1 of the mesh. At alpha 0 Ornament stops drawing it.
    return Placement{kAboveGround,
                     Whirl(seconds, 110),
                     {1, glm::mix(0.4f, 1.1f, Progress(seconds)), 1},
                     Color{}.WithAlpha(Presence(seconds, 1))};
  });
  for (const float hoop : {0.0f, 1.0f, 2.0f}) {
    Ornament::AddTo(object, Hoop(), SolidLook(), [hoop](float seconds) {
      // The hoops hang at 0.3, 0.8 and 1.3 and bob by 0.08, out of step because of the 2 * hoop
      // term.
      const float height = 0.3f + 0.5f * hoop + 0.08f * std::sin(3 * seconds + 2 * hoop);
      // SolidLook is not set up for transparency, so the hoops come and go by size. They enter at
      // 0, 2.8 and 5.6 seconds.
      const float radius = glm::mix(kRadius, 0.9f, Progress(seconds)) * Presence(seconds, 2.8f * hoop);
      // The tilt of 7 degrees is applied before the whirl, so the lean travels round the pet. The
      // 120 degree steps keep the three from leaning the same way.
      return Placement{kUp * height, Whirl(seconds, 70) * Euler(7, 120 * hoop, 0), Vec3(radius)};
    });
  }
}

std::vector<Emitter> CatchHaloEmitters() {
  return {Stream(8, {.speck = Speck::Sparkle,
                     .colors = {kYellow, kWhite},
                     .size = {0.14f, 0.24f},
                     .life = {0.9f},
                     .radius = 1,
                     .gravity = 1,
                     .flat = true})};
}

void AddCatchHaloMeshes(GameObject& object) {
  Ornament::AddTo(object, Hoop(), SolidLook(), [](float seconds) {
    return Placement{kAboveGround, Whirl(seconds, -60)};
  });
}

}  // namespace wyldra::art
