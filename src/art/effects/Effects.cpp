/*
 * Puts together the game's effects as lists of emitters, two of them with meshes as well. A table
 * pairs an Effect with the function that builds its emitters; AddEffect finds the row, runs the
 * function and gives the result to a new ParticleSystem. EffectTemplate wraps the same steps for
 * an object that exists just for the effect. Effects made of bursts and flashes end by themselves,
 * while those made with Stream loop. The balloon bursts stay outside the table because their
 * colour comes from a material.
 */
#include "art/effects/Effects.h"

#include <algorithm>

#include "art/effects/CatchShow.h"
#include "art/effects/Emitters.h"
#include "art/items/Items.h"
#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

using namespace paint;
using Emitters = std::vector<Emitter>;

Palette Golds() { return {kYellow, kGold, kWhite}; }
Palette Party() { return {kRed, kYellow, kTeal, kBlue, kViolet, kPink, kOrange}; }

// Takes the first list by value, so a temporary such as GroundCloud's result is moved in and
// extended without a copy.
Emitters Joined(Emitters first, const Emitters& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Speeds start at 60 percent of the one given, so StarBurst(9, 6) throws stars at 3.6 to 6 units a
// second and they don't form a neat ring.
Emitter StarBurst(int count, float speed, Vec3 from = Vec3{0}) {
  return Burst(count, {.speck = Speck::Star,
                       .colors = Golds(),
                       .size = {0.2f, 0.36f},
                       .life = {0.55f, 0.85f},
                       .speed = {speed * 0.6f, speed},
                       .from = from,
                       .gravity = 2.5f,
                       .drag = 3});
}

// The flash is over in 0.26 seconds, well before the first stars go at 0.55.
Emitters Hit() { return {Flash(Speck::Impact, 0xffe860, 1.3f, 0.26f), StarBurst(9, 6)}; }

Emitters RingHit() {
  return {Flash(Speck::Hoop, kYellow, 2.2f, 0.4f), Flash(Speck::Sparkle, kWhite, 1.3f, 0.3f),
          StarBurst(12, 5)};
}

// Negative gravity lifts the puffs, and the strong drag stops their outward rush early, so they
// billow and then drift up. They start 0.8 above the origin, at the height of a pet's body.
Emitter Smoke(int count, const Palette& colors, float delay) {
  return Burst(count, {.speck = Speck::Puff,
                       .colors = colors,
                       .size = {0.55f, 0.9f},
                       .life = {0.55f, 0.8f},
                       .speed = {1.5f, 2.8f},
                       .from = {0, 0.8f, 0},
                       .radius = 0.45f,
                       .gravity = -1,
                       .drag = 4,
                       .delay = delay});
}

Emitters Faint() {
  const Palette grey{0xf0ecf8, 0xcfc6e2};
  // Puffs along the ground and at body height go off together, while the stream adds about eight
  // stars (1.2 seconds at 7 a second) that outlast the smoke.
  return Joined(GroundCloud(8, grey, 3), {Smoke(5, grey, 0), StreamFor(1.2f, 7,
                                                                       {.speck = Speck::Star,
                                                                        .colors = {kYellow},
                                                                        .size = {0.25f, 0.36f},
                                                                        .life = {0.8f},
                                                                        .speed = {1.4f},
                                                                        .from = {0, 1.1f, 0},
                                                                        .radius = 0.3f,
                                                                        .spread = 60,
                                                                        .gravity = 1.5f})});
}

Emitters PetAppears() {
  const Palette cloud{kWhite, 0xfff3f8, 0xeaf4ff};
  // The cloud covers the feet and the smoke the body, so a pet can be shown behind them. The stars
  // start one unit up, as the origin is at the feet.
  return Joined(GroundCloud(9, cloud, 4), {Smoke(9, cloud, 0), StarBurst(10, 6, kUp)});
}

Emitters TrapDust() {
  // The leaves leave upwards within 45 degrees, and gravity of 7 brings them down again inside
  // their 0.8 seconds.
  return Joined(GroundCloud(10, {0xf5e2b8, 0xe3c794}, 3), {Burst(8, {.speck = Speck::Leaf,
                                                                     .colors = {kGreen, 0xa8e060},
                                                                     .size = {0.14f, 0.22f},
                                                                     .life = {0.8f},
                                                                     .speed = {2, 3.5f},
                                                                     .radius = 0.3f,
                                                                     .spread = 45,
                                                                     .gravity = 7})});
}

// Four rockets go up in turn. A rocket consists of a climbing spark, then a flash and two bursts
// that share one delay, so they appear where and when the spark ends.
Emitters Fireworks() {
  struct Shell {
    Vec3 at;
    Palette colors;
  };
  // The gap is shorter than the climb, so the next rocket is on its way before the last one
  // bursts: launches at 0, 0.28, 0.56 and 0.84, bangs at 0.35, 0.63, 0.91 and 1.19.
  constexpr float kClimbSeconds = 0.35f, kSecondsApart = 0.28f;
  Emitters emitters;
  float launch = 0;
  for (const Shell& shell :
       {Shell{{0, 2.6f, 0}, {0x2a8cff, 0x8fe0ff}}, Shell{{-1, 2, 0.2f}, {0xff4f8f, kPink}},
        Shell{{1, 2.2f, -0.2f}, {kOrange, kYellow}}, Shell{{-0.2f, 3, 0}, Party()}}) {
    const float bang = launch + kClimbSeconds;
    // The speed is the distance over the climb time, and the life is that same time: the first
    // shell, 2.6 units up, needs about 7.4 units a second. Gravity, drag and spread must stay 0,
    // or the spark would miss the place of the burst.
    emitters.push_back(Burst(1, {.speck = Speck::Sparkle,
                                 .colors = {kWhite},
                                 .size = {0.45f},
                                 .life = {kClimbSeconds},
                                 .speed = {glm::length(shell.at) / kClimbSeconds},
                                 .direction = shell.at,
                                 .spread = 0,
                                 .delay = launch}));
    emitters.push_back(Flash(Speck::Sparkle, kWhite, 1.3f, 0.25f, shell.at, bang));
    // The narrow range of speeds keeps these stars together as a round shell.
    emitters.push_back(Burst(26, {.speck = Speck::Star,
                                  .colors = shell.colors,
                                  .size = {0.17f, 0.26f},
                                  .life = {0.9f, 1.2f},
                                  .speed = {3.4f, 3.8f},
                                  .from = shell.at,
                                  .gravity = 1.4f,
                                  .drag = 3.2f,
                                  .delay = bang}));
    // Slower and more varied than the stars, so these sparkles fill the inside of the shell.
    emitters.push_back(Burst(14, {.speck = Speck::Sparkle,
                                  .colors = {kWhite, kCream},
                                  .size = {0.14f, 0.22f},
                                  .life = {0.7f, 1.3f},
                                  .speed = {1, 2},
                                  .from = shell.at,
                                  .gravity = 1.4f,
                                  .drag = 3,
                                  .delay = bang}));
    launch += kSecondsApart;
  }
  return emitters;
}

Emitters Confetti() {
  Spray spray{.speck = Speck::Chip,
              .colors = Party(),
              .size = {0.11f, 0.19f},
              .life = {1.8f, 2.8f},
              .speed = {4, 11},
              .spread = 38,
              .gravity = 3,
              .drag = 2.4f};
  // Burst reads the spray at once, so changing the speck afterwards leaves the paper as it is and
  // gives the stars the same flight.
  const Emitter paper = Burst(70, spray);
  spray.speck = Speck::Star;
  return {paper, Burst(16, spray)};
}

Emitters RingSparkle() {
  return {Stream(16, {.speck = Speck::Sparkle,
                      .colors = Golds(),
                      .size = {0.12f, 0.26f},
                      .life = {0.4f, 0.7f},
                      .speed = {0.1f, 0.3f},
                      .radius = 0.6f,
                      .direction = kForward,
                      .flat = true})};
}

Emitters TrapReady() {
  // About ten sparkles are in the air at once (9 a second living some 1.1 seconds), and about two
  // stars.
  return {Stream(9, {.speck = Speck::Sparkle,
                     .colors = Golds(),
                     .size = {0.22f, 0.4f},
                     .life = {0.9f, 1.3f},
                     .speed = {0.3f, 0.6f},
                     .from = {0, 0.6f, 0},
                     .radius = 0.85f,
                     .spread = 25}),
          Stream(2, {.speck = Speck::Star,
                     .colors = {kYellow},
                     .size = {0.2f, 0.26f},
                     .life = {1.1f},
                     .speed = {1.6f},
                     .from = kUp,
                     .spread = 35,
                     .gravity = 2})};
}

Emitters Sleep() {
  // At 1.4 a second and 2.2 seconds of life, about three letters are in view at a time.
  Emitter zeds = Stream(1.4f, {.speck = Speck::Zed,
                               .colors = {kWhite, 0xd8e8ff},
                               .size = {0.42f},
                               .life = {2.2f},
                               .speed = {0.5f},
                               .from = {0.2f, 1.15f, 0.3f},
                               .direction = {0.5f, 1, 0},
                               .spread = 8});
  // Replaces the usual curve, which pops up and shrinks to nothing. The letters grow from a
  // quarter to full size and stay opaque until the last step of the colours, where they fade.
  zeds.sizeOverLife = {0.25f, 1};
  zeds.colorOverLife = {Color{}, Color{}, Color{}, Color{}.WithAlpha(0)};
  return {zeds};
}

Emitters Hearts() {
  // About five hearts are in view at once: 3.5 a second with a life of around 1.4 seconds.
  return {Stream(3.5f, {.speck = Speck::Heart,
                        .colors = {0xff5577, kPink},
                        .size = {0.22f, 0.38f},
                        .life = {1.2f, 1.6f},
                        .speed = {0.6f, 0.9f},
                        .from = {0, 1.5f, 0.2f},
                        .radius = 0.55f,
                        .spread = 30,
                        .flat = true})};
}

Emitters Crumbs() {
  // The crumbs start low in front of the pet and leave up and forwards; gravity of 7 turns that
  // into a short arc to the ground.
  return {Stream(14, {.speck = Speck::Chip,
                      .colors = {0xffdf9e, 0xe08a32, kCream},
                      .size = {0.09f, 0.15f},
                      .life = {0.6f},
                      .speed = {1.2f, 2},
                      .from = {0, 0.45f, 0.7f},
                      .direction = {0, 1, 0.4f},
                      .spread = 55,
                      .gravity = 7})};
}

Emitters FallingLeaves() {
  // Leaves start 5 units up and travel between 4 (0.8 for 5 seconds) and 7.8 units (1.3 for 6).
  // The direction leans towards +x, so the source sits one unit towards -x to keep the fall
  // centred. Around 55 leaves are alive at a time.
  return {Stream(10, {.speck = Speck::Leaf,
                      .colors = {0xff8a30, 0xf5563a, kGold, 0xb8d84a},
                      .size = {0.2f, 0.32f},
                      .life = {5, 6},
                      .speed = {0.8f, 1.3f},
                      .from = {-1, 5, 0},
                      .radius = 7,
                      .direction = {0.15f, -1, 0},
                      .spread = 35,
                      .flat = true})};
}

// Holds functions in place of finished lists because vectors cannot be kept in a constexpr table.
// A null addMeshes means that the effect is particles alone.
struct Recipe {
  Effect effect;
  const char* name;
  Emitters (*emitters)();
  void (*addMeshes)(GameObject&) = nullptr;
};

// The name becomes the name of the effect's template. Rows are found by their effect, so their
// order is free.
constexpr Recipe kRecipes[] = {
    {Effect::Hit, "Hit", Hit},
    {Effect::Faint, "Faint", Faint},
    {Effect::RingHit, "RingHit", RingHit},
    {Effect::PetAppears, "PetAppears", PetAppears},
    {Effect::CatchShow, "CatchShow", CatchShowEmitters, AddCatchShowMeshes},
    {Effect::TrapDust, "TrapDust", TrapDust},
    {Effect::Fireworks, "Fireworks", Fireworks},
    {Effect::Confetti, "Confetti", Confetti},
    {Effect::RingSparkle, "RingSparkle", RingSparkle},
    {Effect::CatchHalo, "CatchHalo", CatchHaloEmitters, AddCatchHaloMeshes},
    {Effect::TrapReady, "TrapReady", TrapReady},
    {Effect::Sleep, "Sleep", Sleep},
    {Effect::Hearts, "Hearts", Hearts},
    {Effect::Crumbs, "Crumbs", Crumbs},
    {Effect::FallingLeaves, "FallingLeaves", FallingLeaves},
};

// The result of the search is dereferenced directly, so a new Effect needs its row in kRecipes
// before it is used.
const Recipe& RecipeOf(Effect effect) { return *std::ranges::find(kRecipes, effect, &Recipe::effect); }

// A Spray takes Rgb values, but the rubber comes as a Color. The shreds therefore start with no
// colours, and the emitters are given theirs once they are built.
Emitters BalloonBurst(Color rubber) {
  Emitter shreds = Burst(16, {.speck = Speck::Chip,
                              .colors = {},
                              .size = {0.14f, 0.3f},
                              .life = {0.8f, 1.3f},
                              .speed = {3, 5.5f},
                              .radius = 0.35f,
                              .gravity = 4,
                              .drag = 3.5f});
  Emitter bang = Flash(Speck::Impact, kWhite, 1.7f, 0.2f);
  Emitter wave = Flash(Speck::Hoop, kWhite, 2.2f, 0.35f);
  // The wave's white is replaced as well, while the bang keeps its own.
  shreds.colors = wave.colors = {rubber};
  return {wave, bang, shreds, StarBurst(6, 4)};
}

}  // namespace

void AddEffect(GameObject& object, Effect effect) {
  const Recipe& recipe = RecipeOf(effect);
  // The emitters are built afresh for each object, so changing one object's system does not touch
  // another's.
  object.Add<ParticleSystem>(recipe.emitters());
  if (recipe.addMeshes) recipe.addMeshes(object);
}

Template EffectTemplate(Effect effect) {
  return {RecipeOf(effect).name, [effect](GameObject& object) {
            AddEffect(object, effect);
            // Must follow AddEffect, which adds the system that Get looks up here.
            object.Get<ParticleSystem>()->destroyWhenDone = true;
          }};
}

std::vector<Template> BalloonBursts() {
  std::vector<Template> bursts;
  for (const MaterialRef& rubber : BalloonMaterials()) {
    // The lambda holds its own copy of the reference because it runs long after the loop variable
    // has gone. The colour is read when an object is made, not when the list is.
    bursts.push_back({"BalloonBurst" + rubber->name, [rubber](GameObject& object) {
                        object.Add<ParticleSystem>(BalloonBurst(rubber->color)).destroyWhenDone = true;
                      }});
  }
  return bursts;
}

}  // namespace wyldra::art
