/*
 * Builds the figures of the pets that stand on four legs, one function per species. Each starts
 * from the FourLegged body with its own measures, gets a head from AddHead, then adds shapes,
 * colour patches and small parts before adjusting the face and other single values. The functions
 * share no state and return the finished figure by value. The base call has to come first, and a
 * later assignment overwrites what earlier steps left. In the coordinates x runs sideways, y up
 * and z towards the nose; features beside the middle are given at positive x.
 */
#include "art/pets/species/Anatomy.h"

namespace wyldra::art::species {

Figure Dog() {
  Figure dog = FourLegged({});
  AddHead(dog);
  // The ear hangs because its limb ends lower than it starts, at y 1.13 against 1.41. The two tail
  // limbs share the point {0, 0.76, -0.68} and the radius 0.09, so the surface runs on without a
  // step; if one end moves, the other has to follow.
  Add(dog.lumps,
      {{kHead, Oval({0, 0.96f, 0.58f}, {0.2f, 0.14f, 0.18f}), 0.05f},

       {kEar,
        Limb({0.4f, 1.41f, 0.2f}, 0.13f, {0.66f, 1.13f, 0.2f}, 0.21f).Squashed({1, 0.75f, 0.55f}, 0.55f),
        0.02f},
       {kTail, Limb({0, 0.62f, -0.5f}, 0.075f, {0, 0.76f, -0.68f}, 0.09f), 0.04f},
       {kTail, Limb({0, 0.76f, -0.68f}, 0.09f, {0, 0.98f, -0.76f}, 0.06f), 0.02f}});
  Add(dog.markings,
      {{Tone::Light, Oval({0, 0.9f, 0.6f}, {0.27f, 0.19f, 0.3f})},
       {Tone::Light, Limb({0, 1.05f, 0.64f}, 0.075f, {0, 1.42f, 0.5f}, 0.06f).Squashed(kForward, 2)},
       {Tone::Dark, Limb({0.43f, 1.44f, 0.2f}, 0.17f, {0.72f, 1.13f, 0.2f}, 0.24f).Squashed(kForward, 1.25f)},
       {Tone::Dark, Oval({0, 0.66f, -0.3f}, {0.36f, 0.16f, 0.14f})},
       {Tone::Light, Ball({0, 1, -0.77f}, 0.15f)}});
  Add(dog.spots, {{Tone::Light, {0.22f, 1.31f, 0.53f}, {0.055f, 0.035f}}});
  Add(dog.beads, {{kHead, Paint(0xff7d93).WithOutline(0.5f), {0, 0.845f, 0.715f}, {0.055f, 0.075f, 0.03f}}});
  AddNose(dog, {0, 1.025f, 0.745f}, 0.075f);
  // Changes just the height of the eye; its x and the rest of the face stay as the earlier steps
  // left them.
  dog.face.eye.y = 1.14f;
  dog.tailLean = 38;
  return dog;
}

Figure Elephant() {
  Figure elephant = FourLegged({.girth = 0.35f, .legRadius = 0.145f, .paws = Tone::Coat});
  AddHead(elephant, {0.47f, 0.45f, 0.43f});
  constexpr Vec3 kEarFacing{0.3f, 0, 1};
  // The trunk is a chain of four limbs in which each starts at the point and radius where the one
  // before it ended. It sinks from y 1.03 to 0.68 and curls up to 0.8 at the tip, so moving a
  // joint means changing two limbs.
  Add(elephant.lumps,
      {{kEar, Limb({0.42f, 1.18f, 0.12f}, 0.18f, {0.7f, 1.28f, 0.04f}, 0.3f).Squashed(kEarFacing, 0.32f),
        0.03f},
       {kEar, Ball({0.65f, 0.98f, 0.055f}, 0.23f).Squashed(kEarFacing, 0.38f), 0.04f},
       {kSnout, Limb({0, 1.03f, 0.57f}, 0.135f, {0, 0.91f, 0.75f}, 0.105f), 0.06f},
       {kSnout, Limb({0, 0.91f, 0.75f}, 0.105f, {0, 0.73f, 0.85f}, 0.085f), 0.005f},
       {kSnout, Limb({0, 0.73f, 0.85f}, 0.085f, {0, 0.68f, 1}, 0.075f), 0.005f},
       {kSnout, Limb({0, 0.68f, 1}, 0.075f, {0, 0.8f, 1.12f}, 0.078f), 0.005f}});
  Add(elephant.markings, {{Tone::Pink, Limb({0.71f, 1.27f, 0.1f}, 0.21f, {0.66f, 1, 0.11f}, 0.15f), true},
                          {Tone::Pink, Ball({0, 0.87f, 1.18f}, 0.07f)}});
  Add(elephant.horns,
      {{kHead, kIvory, {0.19f, 0.9f, 0.54f}, {0.24f, 0.78f, 0.62f}, {0.3f, 0.84f, 0.73f}, 0.05f, 0.018f},
       {kTail, Tone::Coat, {0, 0.62f, -0.56f}, {0, 0.64f, -0.74f}, {0, 0.44f, -0.76f}, 0.035f, 0.028f},
       {kHead,
        Tone::Dark,
        {0.02f, 1.52f, 0.2f},
        {0.02f, 1.63f, 0.2f},
        {0.08f, 1.66f, 0.2f},
        0.025f,
        0.012f}});
  Add(elephant.spots,
      {{Tone::Dark, {0, 1.05f, 0.74f}, {0.06f, 0.009f}}, {Tone::Dark, {0, 0.98f, 0.82f}, {0.055f, 0.009f}}});
  Add(elephant.beads, {{kTail, Tone::Dark, {0, 0.39f, -0.76f}, {0.06f, 0.09f, 0.06f}}});
  for (const float z : {0.17f, -0.33f}) {
    // Gives three toenails to each foot position. For z 0.17 they land at x 0.127, 0.217 and
    // 0.307; the square of toe sets both outer ones back to z 0.33 while the middle one stays at
    // 0.37, which follows the round foot.
    for (const float toe : {-1.0f, 0.0f, 1.0f}) {
      elephant.spots.push_back(
          {Tone::Light, {0.217f + 0.09f * toe, 0.08f, z + 0.2f - 0.04f * toe * toe}, {0.036f, 0.04f}});
    }
  }
  // Replaces the whole face, so fields not named here, such as eyeRadii, fall back to the defaults
  // of the type. Changes made to the face before this point would be lost.
  elephant.face = {.eye = {0.25f, 1.16f}, .mouth = Figure::Mouth::Smile, .mouthHeight = 0.82f};
  elephant.scale = 1.04f;
  return elephant;
}

Figure Raccoon() {
  Figure raccoon = FourLegged({.girth = 0.3f, .paws = Tone::Dark, .sockHeight = 0.2f});
  AddHead(raccoon);
  AddPointedEars(raccoon, {0.3f, 1.42f, 0.14f}, 0.19f, {0.41f, 1.63f, 0.14f}, Tone::Dark);
  constexpr Vec3 kTailBase{0, 0.56f, -0.5f};
  // Tail points are written as the base plus a share of this vector. A share of 0.55 gives {0,
  // 0.868, -0.775}, where the two tail limbs meet, and a share of 1 gives the end at {0, 1.12,
  // -1}.
  constexpr Vec3 kTailRise{0, 0.56f, -0.5f};
  Add(raccoon.lumps,
      {{kHead, Limb({0.38f, 1, 0.24f}, 0.17f, {0.59f, 0.94f, 0.2f}, 0.055f), 0.04f},
       {kHead, Limb({0, 0.98f, 0.52f}, 0.16f, {0, 0.98f, 0.68f}, 0.085f), 0.05f},
       {kTail, Limb(kTailBase, 0.1f, kTailBase + kTailRise * 0.55f, 0.21f), 0.03f},
       {kTail, Limb(kTailBase + kTailRise * 0.55f, 0.21f, kTailBase + kTailRise, 0.15f), 0.02f}});
  Add(raccoon.markings, {{Tone::Light, Oval({0.27f, 1.1f, 0.5f}, {0.36f, 0.27f, 0.33f})},
                         {Tone::Light, Oval({0, 0.9f, 0.58f}, {0.3f, 0.2f, 0.3f})},
                         {Tone::Dark, Limb({0.22f, 1.13f, 0.58f}, 0.165f, {0.45f, 1.03f, 0.42f}, 0.12f)},
                         {Tone::Dark, Limb({0, 1.14f, 0.63f}, 0.075f, {0.2f, 1.13f, 0.6f}, 0.09f)}});
  raccoon.markings.push_back(
      {Tone::Light, Limb(kTailBase + kTailRise * 0.5f, 0.24f, kTailBase + kTailRise, 0.22f)});
  // These are shares along the tail. 1.14 lies beyond its end but still within the rounded tip,
  // about 0.105 past the end against a radius of 0.15. Squashing along the tail turns each ball
  // into a disc, roughly 0.09 thick to either side.
  for (const float ring : {0.36f, 0.74f, 1.14f}) {
    raccoon.markings.push_back(
        {Tone::Dark, Ball(kTailBase + kTailRise * ring, 0.34f).Squashed(kTailRise, 0.26f)});
  }
  AddNose(raccoon, {0, 1.015f, 0.76f}, 0.055f);
  raccoon.face.mouthHeight = 0.94f;
  raccoon.tailLean = 56;
  return raccoon;
}

Figure Fox() {
  Figure fox = FourLegged({.girth = 0.27f, .legRadius = 0.105f, .paws = Tone::Dark, .sockHeight = 0.21f});
  AddHead(fox, {0.48f, 0.41f, 0.42f});
  AddPointedEars(fox, {0.27f, 1.4f, 0.14f}, 0.21f, {0.43f, 1.83f, 0.12f}, Tone::Light);
  Add(fox.lumps, {{kHead, Limb({0.34f, 0.97f, 0.24f}, 0.19f, {0.6f, 0.94f, 0.2f}, 0.05f), 0.04f},

                  {kHead, Limb({0, 0.97f, 0.5f}, 0.17f, {0, 0.97f, 0.72f}, 0.07f), 0.06f},
                  {kBody, Oval({0, 0.55f, 0.27f}, {0.18f, 0.17f, 0.15f}), 0.04f},
                  {kTail, Limb({0, 0.55f, -0.48f}, 0.09f, {0, 0.84f, -0.8f}, 0.26f), 0.03f},
                  {kTail, Limb({0, 0.84f, -0.8f}, 0.26f, {0, 1.34f, -0.86f}, 0.05f), 0.03f}});
  // The dark ball sits on the ear tip and the light one on the tail tip, where its radius of 0.4
  // reaches down to y 0.96. Both have to move with the parts they colour.
  Add(fox.markings, {{Tone::Light, Oval({0.3f, 0.84f, 0.42f}, {0.44f, 0.2f, 0.4f})},
                     {Tone::Light, Oval({0, 0.85f, 0.62f}, {0.2f, 0.14f, 0.3f})},
                     {Tone::Dark, Ball({0.45f, 1.88f, 0.12f}, 0.19f)},
                     {Tone::Light, Ball({0, 1.36f, -0.88f}, 0.4f)}});
  Add(fox.spots, {{Tone::Light, {0.19f, 1.3f, 0.53f}, {0.05f, 0.03f}, 15}});
  AddNose(fox, {0, 1, 0.785f}, 0.052f);
  fox.face.mouthHeight = 0.935f;
  fox.crown.y = 1.51f;
  fox.tailLean = 56;
  return fox;
}

Figure WildBoar() {
  Figure boar = FourLegged({.girth = 0.36f, .legRadius = 0.11f, .paws = Tone::Dark, .sockHeight = 0.11f});
  // Skull and neck are set before AddHead runs, so that anything it places from them uses these
  // heights.
  boar.skull.y = 1.04f;
  boar.neck.y = 0.64f;
  AddHead(boar, {0.5f, 0.42f, 0.44f});
  AddPointedEars(boar, {0.33f, 1.32f, 0.16f}, 0.16f, {0.55f, 1.51f, 0.2f}, Tone::Pink);
  Add(boar.lumps,
      {{kHead,
        Limb({0, 0.94f, 0.52f}, 0.19f, {0, 0.94f, 0.7f}, 0.16f).Squashed(kUp, 0.8f).Squashed(kForward, 0.6f),
        0.05f}});
  Add(boar.markings, {{Tone::Dark, Limb({0, 1.46f, 0.3f}, 0.15f, {0, 1.2f, -0.2f}, 0.2f)},
                      {Tone::Dark, Limb({0, 0.88f, -0.1f}, 0.13f, {0, 0.8f, -0.45f}, 0.1f)}});
  Add(boar.beads, {{kHead, Paint(Tone::Pink).WithOutline(0.7f), {0, 0.945f, 0.77f}, {0.165f, 0.125f, 0.06f}},
                   {kHead, Paint(0x8a3550).Glowing(), {0.06f, 0.945f, 0.815f}, {0.026f, 0.042f, 0.016f}}});
  // The tusk leads outwards first and then up, from y 0.79 at its bend to 0.98. The dark tuft
  // starts where the tail ends, and its radius of 0.055 against 0.028 covers the joint.
  Add(boar.horns,
      {{kHead, kIvory, {0.19f, 0.83f, 0.57f}, {0.36f, 0.79f, 0.68f}, {0.35f, 0.98f, 0.7f}, 0.058f, 0.014f},
       {kTail, Tone::Coat, {0, 0.6f, -0.58f}, {0, 0.56f, -0.8f}, {0, 0.76f, -0.76f}, 0.035f, 0.028f},
       {kTail, Tone::Dark, {0, 0.77f, -0.76f}, {0, 0.85f, -0.74f}, {0, 0.9f, -0.8f}, 0.055f, 0.015f}});
  // The list type is spelled out because nested braces alone give the loop nothing to deduce it
  // from. The last bristle belongs to kBody, the others to kHead.
  for (const auto& [joint, root, out] :
       std::initializer_list<std::tuple<Joint, Vec3, Vec3>>{{kHead, {0, 1.37f, 0.4f}, {0, 0.22f, 0.06f}},
                                                            {kHead, {0, 1.43f, 0.23f}, {0, 0.26f, -0.03f}},
                                                            {kHead, {0, 1.4f, 0.04f}, {0, 0.22f, -0.12f}},
                                                            {kHead, {0, 1.29f, -0.11f}, {0, 0.15f, -0.18f}},
                                                            {kHead, {0, 1.12f, -0.2f}, {0, 0.07f, -0.2f}},
                                                            {kBody, {0, 0.8f, -0.36f}, {0, 0.15f, -0.12f}}}) {
    // The bend lies 0.6 of the way out plus a small push along kForward. That takes it off the
    // straight line from root to tip and gives the bristle its curve.
    boar.horns.push_back(
        {joint, Tone::Dark, root, root + out * 0.6f + kForward * 0.04f, root + out, 0.1f, 0.02f});
  }
  Add(boar.spots, {{Tone::Light, {0.31f, 0.66f, -0.25f}, {0.17f, 0.028f}},
                   {Tone::Light, {0.36f, 0.54f, -0.22f}, {0.18f, 0.028f}}});
  boar.face = {.eye = {0.26f, 1.13f},
               .eyeRadii = {0.098f, 0.12f},
               .mouth = Figure::Mouth::Smile,
               .mouthHeight = 0.79f};
  boar.crown.y = 1.52f;
  return boar;
}

Figure Deer() {
  Figure deer = FourLegged({.girth = 0.25f, .legRadius = 0.085f, .paws = Tone::Dark, .sockHeight = 0.11f});
  AddHead(deer, {0.45f, 0.41f, 0.41f});
  Add(deer.lumps,
      {{kHead, Limb({0, 0.98f, 0.48f}, 0.18f, {0, 0.96f, 0.64f}, 0.11f), 0.06f},
       {kEar, Limb({0.38f, 1.27f, 0.14f}, 0.07f, {0.58f, 1.34f, 0.14f}, 0.135f).Squashed(kForward, 0.65f),
        0.03f},
       {kEar, Limb({0.58f, 1.34f, 0.14f}, 0.135f, {0.75f, 1.41f, 0.14f}, 0.065f).Squashed(kForward, 0.7f),
        0.01f},
       {kTail, Limb({0, 0.64f, -0.48f}, 0.1f, {0, 0.82f, -0.6f}, 0.05f), 0.03f}});
  Add(deer.markings, {{Tone::Light, Oval({0, 0.86f, 0.55f}, {0.3f, 0.16f, 0.32f})},
                      {Tone::Light, Oval({0.23f, 1.1f, 0.55f}, {0.155f, 0.185f, 0.2f})},
                      {Tone::Pink, Limb({0.56f, 1.335f, 0.2f}, 0.078f, {0.71f, 1.395f, 0.18f}, 0.035f), true},
                      {Tone::Light, Oval({0, 0.6f, -0.62f}, {0.15f, 0.24f, 0.15f})}});
  const Paint antler = 0xf3d9a4;
  // The first entry is the main beam of the antler, up to y 1.9. The other two are tines that
  // start close to it with thinner roots, 0.04 and 0.036 against 0.05, so they have to move along
  // with the beam.
  Add(deer.horns,
      {{kHead, antler, {0.17f, 1.44f, 0.16f}, {0.36f, 1.62f, 0.12f}, {0.33f, 1.9f, 0.12f}, 0.05f, 0.035f},
       {kHead, antler, {0.3f, 1.64f, 0.13f}, {0.46f, 1.66f, 0.12f}, {0.52f, 1.8f, 0.12f}, 0.04f, 0.032f},
       {kHead, antler, {0.27f, 1.6f, 0.14f}, {0.19f, 1.66f, 0.18f}, {0.17f, 1.76f, 0.2f}, 0.036f, 0.03f}});
  // The first dapple names its type so that the loop can deduce a list of Vec3; the bare braces
  // after it are then converted. The first five lie on the body, the last three on the head.
  for (const Vec3 dapple : {Vec3(0.12f, 0.72f, -0.2f),
                            {0.22f, 0.62f, -0.08f},
                            {0.21f, 0.62f, -0.27f},
                            {0.12f, 0.68f, -0.37f},
                            {0.27f, 0.5f, -0.19f},
                            {0.09f, 1.37f, 0.5f},
                            {0.2f, 1.36f, -0.08f},
                            {0.1f, 1.22f, -0.18f}}) {
    deer.spots.push_back({Tone::Light, dapple, {0.036f, 0.032f}});
  }
  AddNose(deer, {0, 1, 0.74f}, 0.055f);
  deer.face.eye.x = 0.23f;
  deer.face.mouthHeight = 0.925f;
  // Moves the crown in z as well as in height, unlike the species that set crown.y alone.
  deer.crown = {0, 1.49f, 0.3f};
  return deer;
}

Figure Cat() {
  Figure cat = FourLegged({.girth = 0.26f, .legRadius = 0.105f});
  AddHead(cat, {0.52f, 0.41f, 0.42f});
  AddPointedEars(cat, {0.3f, 1.36f, 0.17f}, 0.21f, {0.43f, 1.68f, 0.18f}, Tone::Pink);
  Add(cat.lumps, {{kHead, Oval({0.055f, 0.965f, 0.585f}, {0.085f, 0.065f, 0.06f}), 0.03f}});
  Add(cat.markings, {{Tone::Light, Oval({0, 0.86f, 0.56f}, {0.33f, 0.17f, 0.3f})},
                     {Tone::Light, Limb({0, 0.96f, 0.62f}, 0.13f, {0, 1.16f, 0.61f}, 0.02f)}});
  // The tail is two curved pieces that meet at {0, 0.95, -0.74}, where the colour changes to dark.
  // The dark piece starts slightly thicker, 0.088 against 0.075, and so closes over the end of the
  // other.
  Add(cat.horns,
      {{kTail, Tone::Coat, {0, 0.58f, -0.46f}, {0, 0.6f, -0.84f}, {0, 0.95f, -0.74f}, 0.065f, 0.075f},
       {kTail, Tone::Dark, {0, 0.95f, -0.74f}, {0, 1.2f, -0.67f}, {0, 1.22f, -0.88f}, 0.088f, 0.08f}});
  Add(cat.spots, {{Tone::Dark, {0, 1.39f, 0.5f}, {0.03f, 0.11f}},
                  {Tone::Dark, {0.11f, 1.39f, 0.48f}, {0.026f, 0.08f}, -8},
                  {Tone::Dark, {0, 1.3f, -0.17f}, {0.2f, 0.035f}},
                  {Tone::Dark, {0, 1.16f, -0.22f}, {0.24f, 0.035f}},
                  {Tone::Dark, {0, 1.02f, -0.22f}, {0.18f, 0.035f}},
                  {Tone::Dark, {0.2f, 0.66f, -0.16f}, {0.032f, 0.13f}},
                  {Tone::Dark, {0.19f, 0.66f, -0.3f}, {0.032f, 0.13f}}});
  AddNose(cat, {0, 1.015f, 0.645f}, 0.04f, 0xff7d93);
  AddWhiskers(cat);
  // Comes after AddNose and AddWhiskers and replaces the whole face, so the mouth style is the
  // default of the type.
  cat.face = {.eye = {0.245f, 1.11f}, .eyeRadii = {0.118f, 0.138f}, .mouthHeight = 0.955f};
  cat.crown.y = 1.5f;
  cat.scale = 0.81f;
  cat.tailLean = 62;
  return cat;
}

}  // namespace wyldra::art::species
