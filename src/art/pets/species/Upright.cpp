/*
 * Builds the pets that start from the Upright body, among them the bat, which then switches its
 * plan to flying. Each function passes a girth, adds or replaces lumps, markings and small parts,
 * and sets the face and crown before returning the figure. Dragon, bear and bat take their head
 * from AddHead, while penguin and duck place their own oval at the skull position. Lists that are
 * assigned with an equals sign drop what Upright put there, whereas Add keeps it, so the choice
 * between the two matters.
 */
#include "art/pets/species/Anatomy.h"

namespace wyldra::art::species {
namespace {

// Penguin and duck share these two colours but swap them for the feet: the penguin's are orange,
// the duck's yellow.
constexpr uint32_t kBillYellow = 0xffc530;
constexpr uint32_t kBillOrange = 0xffa426;

}  // namespace

Figure Dragon() {
  constexpr float kGirth = 0.35f;
  Figure dragon = Upright(kGirth);
  AddHead(dragon, {0.46f, 0.42f, 0.42f});
  // The limbs are placed from the same girth as the body, less 0.04, so a change to kGirth moves
  // them along with the belly.
  AddStubbyLimbs(dragon, kGirth - 0.04f, 0.09f);
  AddLeatherWings(dragon, {0.16f, 0.68f, -0.22f}, {0.82f, 0.56f, -0.3f}, Tone::Dark);
  Add(dragon.lumps, {{kHead, Oval({0, 1, 0.43f}, {0.26f, 0.16f, 0.23f}), 0.06f},
                     {kTail, Limb({0, 0.3f, -0.22f}, 0.2f, {0, 0.2f, -0.6f}, 0.115f), 0.06f},
                     {kTail, Limb({0, 0.2f, -0.6f}, 0.115f, {0, 0.38f, -0.88f}, 0.055f), 0.02f}});
  Add(dragon.markings, {{Tone::Light, Oval({0, 0.83f, 0.42f}, {0.33f, 0.14f, 0.36f})}});
  Add(dragon.horns,
      {{kHead, kIvory, {0.22f, 1.46f, 0}, {0.33f, 1.66f, 0}, {0.3f, 1.82f, -0.14f}, 0.085f, 0.02f},
       {kEar,
        Tone::Dark,
        {0.41f, 1.24f, -0.04f},
        {0.54f, 1.27f, -0.08f},
        {0.63f, 1.39f, -0.14f},
        0.08f,
        0.016f},
       {kEar,
        Tone::Dark,
        {0.44f, 1.12f, -0.04f},
        {0.55f, 1.11f, -0.08f},
        {0.64f, 1.16f, -0.14f},
        0.065f,
        0.016f},
       {kHead,
        Paint(0xffffff).WithOutline(0.4f),
        {0.11f, 0.95f, 0.625f},
        {0.11f, 0.935f, 0.63f},
        {0.11f, 0.912f, 0.625f},
        0.02f,
        0.008f}});
  for (const auto& [joint, root, out] :
       std::initializer_list<std::tuple<Joint, Vec3, Vec3>>{{kHead, {0, 1.52f, 0.14f}, {0, 0.17f, 0}},
                                                            {kHead, {0, 1.5f, -0.1f}, {0, 0.18f, -0.09f}},
                                                            {kHead, {0, 1.36f, -0.28f}, {0, 0.11f, -0.16f}},
                                                            {kHead, {0, 1.14f, -0.34f}, {0, 0.02f, -0.18f}},
                                                            {kBody, {0, 0.58f, -0.29f}, {0, 0.08f, -0.16f}},
                                                            {kTail, {0, 0.37f, -0.46f}, {0, 0.15f, -0.08f}},
                                                            {kTail, {0, 0.3f, -0.64f}, {0, 0.14f, 0}}}) {
    // The bend is exactly halfway, so these spikes are straight. The first one runs from y 1.52
    // over 1.605 to 1.69.
    dragon.horns.push_back({joint, Tone::Dark, root, root + out / 2.0f, root + out, 0.08f, 0.018f});
  }
  Add(dragon.fins,
      {{kTail,
        Tone::Dark,
        {0, 0.47f, -0.95f},
        {{0, 0.36f, -0.86f}, {0, 0.53f, -0.74f}, {0, 0.7f, -1.09f}, {0, 0.7f, -1.09f}, {0, 0.3f, -1.08f}},
        0.12f}});
  Add(dragon.spots, {{Tone::Dark, {0.085f, 1.07f, 0.62f}, {0.02f, 0.026f}, 20}});
  // Draws three thin lines across the belly, 0.12 apart in height and all at the same depth.
  for (const float y : {0.3f, 0.42f, 0.54f}) {
    dragon.spots.push_back({Paint(Tone::Light, Color::Hex(0xdcc4a8)), {0, y, 0.33f}, {0.19f, 0.011f}});
  }
  dragon.face = {.eye = {0.24f, 1.23f}, .mouth = Figure::Mouth::Smile, .mouthHeight = 0.965f};
  dragon.crown = {0, 1.57f, 0.12f};
  dragon.scale = 1.08f;
  dragon.tailLean = 30;
  return dragon;
}

Figure Penguin() {
  Figure penguin = Upright(0.46f);
  // The skull has to be set before the lumps below, because the head oval takes its centre from
  // it.
  penguin.skull.y = 1.06f;
  penguin.neck.y = 0.72f;
  penguin.neckRadius = 0.44f;
  Add(penguin.lumps,
      {{kHead, Oval(penguin.skull, {0.45f, 0.41f, 0.41f}), 0.12f},
       {kWing, Limb({0.4f, 0.7f, 0}, 0.13f, {0.58f, 0.52f, 0}, 0.15f).Squashed({1, 0.9f, 0}, 0.5f), 0.02f},
       {kWing, Limb({0.58f, 0.52f, 0}, 0.15f, {0.72f, 0.33f, 0}, 0.08f).Squashed({1, 0.8f, 0}, 0.55f), 0.01f},
       {kTail, Limb({0, 0.26f, -0.32f}, 0.15f, {0, 0.17f, -0.58f}, 0.05f), 0.05f}});
  // Replaces the markings from Upright. The list goes from broad to fine: a dark oval with radii
  // of 1.2 around the whole figure, the coat colour over the front, a dark wing tip, then light
  // patches for belly, cheeks and chin.
  penguin.markings = {{Tone::Dark, Oval({0, 0.9f, -0.05f}, {1.2f, 1.2f, 1.2f})},
                      {Tone::Coat, Oval({0, 0.8f, 0.42f}, {1.6f, 1.4f, 0.52f})},
                      {Tone::Dark, Ball({0.8f, 0.26f, 0}, 0.26f)},
                      {Tone::Light, Oval({0, 0.48f, 0.36f}, {0.36f, 0.39f, 0.32f})},
                      {Tone::Light, Oval({0.17f, 1.08f, 0.38f}, {0.21f, 0.24f, 0.24f})},
                      {Tone::Light, Oval({0, 0.9f, 0.38f}, {0.37f, 0.2f, 0.25f})}};
  Add(penguin.horns,
      {{kHead, Tone::Coat, {0, 1.44f, 0.08f}, {0, 1.58f, 0.08f}, {0, 1.6f, 0.2f}, 0.05f, 0.018f},
       {kHead,
        Tone::Coat,
        {0.04f, 1.44f, 0.04f},
        {0.06f, 1.54f, 0.04f},
        {0.13f, 1.56f, 0.04f},
        0.04f,
        0.016f}});
  Add(penguin.fins, {{kHead,
                      Paint(kBillYellow).WithOutline(0),
                      {0, 0.985f, 0.46f},
                      {{-0.14f, 0.975f, 0.4f}, {0, 0.965f, 0.68f}, {0.14f, 0.975f, 0.4f}},
                      0.11f}});
  // This is the lower half of the bill and hangs on kSnout, while the upper half above belongs to
  // kHead. The duck's bill is divided in the same way.
  Add(penguin.beads,
      {{kSnout, Paint(kBillOrange).WithOutline(0), {0, 0.94f, 0.45f}, {0.07f, 0.035f, 0.09f}}});
  AddWebbedFeet(penguin, kBillOrange);
  penguin.face = {.eye = {0.195f, 1.1f}, .eyeRadii = {0.095f, 0.118f}, .mouth = Figure::Mouth::Bill};
  penguin.crown.y = 1.46f;
  return penguin;
}

Figure Bear() {
  constexpr float kGirth = 0.4f;
  Figure bear = Upright(kGirth);
  AddHead(bear, {0.51f, 0.43f, 0.44f});
  AddRoundEars(bear, {0.39f, 1.52f, 0}, 0.17f, Tone::Light);
  AddStubbyLimbs(bear, kGirth, 0.125f);
  Add(bear.lumps, {{kHead, Oval({0, 1.02f, 0.43f}, {0.18f, 0.135f, 0.15f}), 0.04f},
                   {kTail, Ball({0, 0.3f, -0.42f}, 0.11f), 0.02f}});
  // The light ball on the tail is larger than the tail itself, 0.13 against 0.11, and sits further
  // back, so it colours the rear of the tail. The two dark entries cover the hand and the sole of
  // the foot.
  Add(bear.markings, {{Tone::Light, Oval({0, 1.01f, 0.52f}, {0.2f, 0.16f, 0.2f})},
                      {Tone::Dark, Ball({0.56f, 0.41f, 0.25f}, 0.15f)},
                      {Tone::Dark, Oval({0.25f, 0.03f, 0.12f}, {0.22f, 0.11f, 0.3f})},
                      {Tone::Light, Ball({0, 0.29f, -0.5f}, 0.13f)}});
  Add(bear.spots, {{Tone::Dark, {0.24f, 1.36f, 0.37f}, {0.055f, 0.026f}, -12}});
  AddNose(bear, {0, 1.075f, 0.57f}, 0.072f);
  bear.face = {.eye = {0.255f, 1.18f}, .eyeRadii = {0.095f, 0.118f}, .mouthHeight = 0.985f};
  bear.scale = 1.04f;
  return bear;
}

Figure Bat() {
  constexpr float kGirth = 0.28f;
  Figure bat = Upright(kGirth);
  // Changes the plan that Upright chose. The bat gets leather wings and one short leg lump further
  // down, and AddStubbyLimbs is not called.
  bat.plan = BodyPlan::Flying;
  bat.skull.y = 1.05f;
  bat.neck.y = 0.66f;
  AddHead(bat, {0.48f, 0.4f, 0.41f});
  AddPointedEars(bat, {0.27f, 1.34f, 0}, 0.23f, {0.53f, 1.76f, 0}, Tone::Pink);
  AddLeatherWings(bat, {0.2f, 0.52f, -0.08f}, {0.92f, 0.52f, -0.1f}, Tone::Dark);
  Add(bat.lumps, {{kLeg, Limb({0.13f, 0.2f, 0}, 0.09f, {0.15f, 0.075f, 0.06f}, 0.075f), 0.03f},
                  {kHead, Oval({0, 0.95f, 0.4f}, {0.13f, 0.085f, 0.08f}), 0.04f},
                  {kTail, Limb({0, 0.22f, -0.2f}, 0.08f, {0, 0.15f, -0.36f}, 0.045f), 0.03f}});
  // Reshapes the first marking instead of adding another, which relies on Upright having left at
  // least one. With an empty list front() would be undefined, and a new first marking in Upright
  // would be the one changed here.
  bat.markings.front().blob = Oval({0, 0.42f, 0.24f}, {0.19f, 0.24f, 0.2f});
  // The flat dark oval around y 0 reaches up to 0.1 and so colours just the feet, whose limb ends
  // at y 0.075.
  Add(bat.markings, {{Tone::Dark, Oval({0, 0, 0}, {1, 0.1f, 1})},
                     {Tone::Light, Oval({0, 0.88f, 0.42f}, {0.24f, 0.14f, 0.2f})}});
  Add(bat.horns,
      {{kHead,
        Paint(0xffffff).WithOutline(0.45f),
        {0.07f, 0.895f, 0.455f},
        {0.07f, 0.87f, 0.465f},
        {0.07f, 0.848f, 0.458f},
        0.022f,
        0.007f},
       {kHead, Tone::Coat, {0, 1.41f, 0.12f}, {0, 1.55f, 0.1f}, {0, 1.57f, 0.22f}, 0.07f, 0.016f}});
  AddNose(bat, {0, 0.99f, 0.485f}, 0.042f, 0xff7d93);
  bat.face = {.eye = {0.225f, 1.08f}, .eyeRadii = {0.112f, 0.135f}, .mouthHeight = 0.925f};
  bat.crown.y = 1.45f;
  bat.scale = 0.92f;
  return bat;
}

Figure Duck() {
  Figure duck = Upright(0.33f);
  duck.skull = {0, 1.12f, 0.1f};
  duck.neck = {0, 0.74f, 0.08f};
  // Replaces all lumps from Upright, so body, head and tail are listed in full. The head is
  // centred on duck.skull, which therefore has to be set first.
  duck.lumps = {
      {kBody, Oval({0, 0.44f, -0.04f}, {0.41f, 0.34f, 0.47f})},
      {kHead, Oval(duck.skull, {0.44f, 0.42f, 0.41f}), 0.06f},
      {kTail, Limb({0, 0.5f, -0.34f}, 0.2f, {0, 0.76f, -0.63f}, 0.05f), 0.08f},
  };
  duck.markings = {{Tone::Light, Oval({0, 0.42f, 0.34f}, {0.28f, 0.3f, 0.3f})},

                   {Tone::Light, Ball({0, 0.8f, -0.68f}, 0.2f)}};
  Add(duck.beads, {{kHead, kBillYellow, {0, 0.985f, 0.57f}, {0.22f, 0.062f, 0.24f}},
                   {kHead, Paint(kBillYellow).WithOutline(0.4f), {0, 1.025f, 0.5f}, {0.115f, 0.08f, 0.13f}},
                   {kSnout, kBillOrange, {0, 0.925f, 0.53f}, {0.17f, 0.05f, 0.21f}},
                   {kHead, Paint(0xa8621c).Glowing(), {0.04f, 1.07f, 0.59f}, {0.012f, 0.012f, 0.018f}}});
  Add(duck.horns, {{kHead, Tone::Coat, {0, 1.5f, 0.12f}, {0, 1.7f, 0.06f}, {0, 1.71f, 0.22f}, 0.055f, 0.025f},
                   {kHead,
                    Tone::Coat,
                    {0.04f, 1.5f, 0.1f},
                    {0.06f, 1.62f, 0.08f},
                    {0.15f, 1.64f, 0.06f},
                    0.045f,
                    0.022f}});
  // The three wing feathers fan out from this one point, so moving it moves the whole wing.
  constexpr Vec3 kShoulder{0.33f, 0.6f, 0.1f};
  for (const Vec3 feather : {Vec3(0.33f, -0.02f, -0.3f), {0.3f, -0.15f, -0.24f}, {0.23f, -0.25f, -0.14f}}) {
    // The bend takes 0.6 of the way out but just 0.3 of the way back, so a feather leaves the
    // shoulder sideways and then sweeps to the rear. The first one bends at {0.528, 0.586, 0.01}
    // and ends at {0.66, 0.58, -0.2}.
    duck.horns.push_back({kWing, Paint(Tone::Light).WithOutline(0.8f), kShoulder,
                          kShoulder + feather * Vec3(0.6f, 0.7f, 0.3f), kShoulder + feather, 0.1f, 0.05f});
  }
  AddWebbedFeet(duck, kBillYellow);
  // Replaces the whole face. No mouthHeight is given because the mouth is the bill built from the
  // beads above.
  duck.face = {.eye = {0.225f, 1.19f}, .eyeRadii = {0.095f, 0.12f}, .mouth = Figure::Mouth::Bill};
  duck.crown = {0, 1.53f, 0.11f};
  duck.scale = 0.95f;
  duck.tailLean = 10;
  return duck;
}

}  // namespace wyldra::art::species
