/*
 * Assembles animals as lists of simple pieces in a Figure. FourLegged or Upright starts one with a
 * torso, and the Add functions append features to it. AddHead, AddRoundEars and AddWhiskers
 * measure from figure.skull, so it must be final before they run. Off-centre lumps and markings
 * are given for the right side alone, since Sculpture mirrors them.
 */
#include "art/pets/species/Anatomy.h"

namespace wyldra::art::species {

Figure FourLegged(const Build& build) {
  Figure figure;
  const float leg = build.legRadius;
  const float stance = build.girth * 0.62f;
  figure.neckRadius = build.girth;
  figure.lumps = {{kBody, Limb({0, 0.52f, 0.08f}, build.girth, {0, 0.49f, -0.26f}, build.girth)}};
  // Painted in this order, so the paws' tone wins over the bib and belly. Its oval is so wide that
  // its top is almost level under the pet: with a sock of 0.15 it is still 0.149 high at 0.3 from
  // the middle.
  figure.markings = {{Tone::Light, Oval({0, 0.5f, 0.05f + build.girth}, {0.17f, 0.3f, 0.2f})},
                     {Tone::Light, Oval({0, 0.5f - build.girth, -0.05f}, {0.11f, 0.12f, 0.4f})},
                     {build.paws, Oval({0, 0, 0}, {3, build.sockHeight, 3})}};
  for (const auto& [joint, z] : {std::pair{kArm, 0.17f}, std::pair{kLeg, -0.33f}}) {
    const float haunch = joint == kLeg ? 1.4f : 1.1f;
    figure.lumps.push_back(
        {joint, Limb({stance, 0.4f, z}, leg * haunch, {stance, 0.13f, z}, leg * 0.92f), 0.05f});
    // The centre is as high as the half height, so the sole just touches y = 0.
    figure.lumps.push_back(
        {joint, Oval({stance, 0.085f, z + 0.03f}, {leg * 1.05f, 0.085f, leg * 1.25f}), 0.03f});
  }
  return figure;
}

Figure Upright(float girth) {
  Figure figure{.plan = BodyPlan::Upright,
                .skull = {0, 1.15f, 0.04f},
                .torso = {0, 0.45f, 0},
                .neck = {0, 0.76f, 0.01f},
                .neckRadius = girth * 0.85f,
                .crown = {0, 1.58f, 0.05f},
                .face = {.eye = {0.235f, 1.17f}, .mouthHeight = 0.99f}};
  // The lower end is centred its own radius plus 0.07 up, so the belly clears the ground by 0.07
  // whatever the girth.
  figure.lumps = {{kBody, Limb({0, girth + 0.07f, 0}, girth, {0, 0.66f, 0}, girth * 0.76f)}};
  figure.markings = {{Tone::Light, Oval({0, 0.43f, girth * 0.85f}, {girth * 0.68f, 0.29f, 0.28f})}};
  return figure;
}

void AddHead(Figure& figure, Vec3 radii) {
  figure.lumps.push_back({kHead, Oval(figure.skull, radii), 0.05f});
  // The cheeks: lower, flatter and 5% wider than the skull, so 0.49 * 1.05 = 0.51 to each side by
  // default.
  figure.lumps.push_back(
      {kHead, Oval(figure.skull + Vec3(0, -0.13f, 0.04f), radii * Vec3(1.05f, 0.6f, 0.88f)), 0.05f});
}

void AddPointedEars(Figure& figure, Vec3 base, float width, Vec3 tip, Tone inside) {
  figure.lumps.push_back({kEar, Limb(base, width, tip, 0.065f).Squashed(kForward, 0.7f), 0.04f});
  const Blob hollow = Limb(glm::mix(base, tip, 0.3f), width * 0.5f, glm::mix(base, tip, 0.85f), 0.025f);
  // The final true is frontOnly, which keeps the tone off the back of the ear: where the normal's
  // z is -1, Sculpture::Colour uses a distance of at least 0.12, outside the marking.
  figure.markings.push_back({inside, hollow.Squashed(kForward, 2.2f), true});
}

void AddRoundEars(Figure& figure, Vec3 centre, float radius, Tone inside) {
  const Vec3 base = glm::mix(centre, figure.skull, 0.15f);
  figure.lumps.push_back({kEar, Limb(base, radius * 0.8f, centre, radius).Squashed(kForward, 0.55f), 0.03f});
  figure.markings.push_back({inside, Ball(centre + kForward * radius * 0.5f, radius * 0.62f), true});
}

void AddNose(Figure& figure, Vec3 centre, float width, Paint paint) {
  figure.beads.push_back({kHead, paint.WithOutline(0), centre, width * Vec3(1, 0.72f, 0.7f)});
  figure.beads.push_back({kHead, Paint(0xd9cfe6).Glowing(), centre + width * Vec3(0, 0.38f, 0.5f),
                          width * Vec3(0.4f, 0.16f, 0.16f)});
}

void AddWhiskers(Figure& figure) {
  for (const float fan : {-1.0f, 0.0f, 1.0f}) {
    // The whiskers spread as they go out: their roots are 0.035 apart in height, their tips 0.035
    // + 0.075 = 0.11.
    const Vec3 root = figure.skull + Vec3(0.43f, -0.13f + 0.035f * fan, 0.23f);
    figure.horns.push_back({kHead, Paint(kInk).Glowing(), root,
                            root + Vec3(0.15f, 0.02f + 0.04f * fan, 0.06f),
                            root + Vec3(0.29f, 0.075f * fan, 0.05f), 0.011f, 0.007f});
  }
}

void AddStubbyLimbs(Figure& figure, float girth, float thickness) {
  const float hip = girth * 0.55f;
  // Needs the girth that Upright was given: the arms start 0.75 girths out at y = 0.66, where that
  // torso has a radius of 0.76 girths.
  Add(figure.lumps,
      {{kArm, Limb({girth * 0.75f, 0.66f, 0.05f}, thickness, {girth + 0.1f, 0.47f, 0.19f}, thickness * 0.92f),
        0.03f},
       {kLeg, Limb({hip, 0.28f, 0}, thickness * 1.45f, {hip + 0.02f, 0.14f, 0.02f}, thickness * 1.1f), 0.04f},
       {kLeg, Oval({hip + 0.03f, 0.085f, 0.09f}, {thickness * 1.2f, 0.085f, thickness * 1.6f}), 0.03f}});
}

void AddWebbedFeet(Figure& figure, Paint paint) {
  figure.horns.push_back(
      {kLeg, paint, {0.18f, 0.22f, 0.04f}, {0.18f, 0.12f, 0.04f}, {0.18f, 0.055f, 0.06f}, 0.06f, 0.05f});
  const auto flat = [](float x, float z) { return Vec3(x, 0.045f, z); };
  // The rim runs from the heel round three toes, at z = 0.4, 0.47 and 0.34, with notches at 0.35
  // and 0.33 between them.
  figure.fins.push_back({kLeg,
                         paint,
                         flat(0.2f, 0.18f),
                         {flat(0.1f, -0.04f), flat(0.05f, 0.4f), flat(0.15f, 0.35f), flat(0.24f, 0.47f),
                          flat(0.29f, 0.33f), flat(0.42f, 0.34f), flat(0.25f, -0.04f)},
                         0.09f});
}

void AddLeatherWings(Figure& figure, Vec3 shoulder, Vec3 span, Paint membrane) {
  // Places points by shares of the span, with z following x, so one design fits any reach and
  // sweep. A span of (0.8, 0.6, -0.2) puts the wrist at shoulder + (0.4, 0.54, -0.1).
  const auto at = [&](float out, float up) { return shoulder + span * Vec3(out, up, out); };
  const Vec3 wrist = at(0.5f, 0.9f);
  // The fingers end at these points and the membrane has its sharp corners there, so both must use
  // the same ones. Between two tips the rim draws in towards the hub, as at (0.78, 0.26).
  const Vec3 tips[] = {at(1.05f, 0.25f), at(0.74f, -0.18f), at(0.37f, -0.36f)};
  const Vec3 hub = at(0.5f, 0.35f);
  figure.horns.push_back({kWing, Tone::Coat, shoulder, at(0.3f, 0.25f), wrist, 0.06f, 0.045f, hub});
  figure.horns.push_back({kWing, Tone::Coat, wrist, at(0.92f, 0.85f), tips[0], 0.045f, 0.02f, hub});
  // A rib lies along the membrane and gets no outline of its own: at any share of the width that reads as
  // a fine line, its hull is thinner than a pixel once the pet stands back, and shows through the membrane
  // as a dotted line wherever the wing is seen edge-on.
  const Paint rib = Paint(Tone::Coat).WithOutline(0);
  figure.horns.push_back({kWing, rib, wrist, at(0.72f, 0.45f), tips[1], 0.03f, 0.016f});
  figure.horns.push_back({kWing, rib, wrist, at(0.48f, 0.3f), tips[2], 0.03f, 0.016f});
  // A corner given twice stays sharp.
  figure.fins.push_back(
      {kWing,
       membrane,
       hub,
       {at(-0.05f, 0), at(0.3f, 0.3f), wrist, wrist, at(0.9f, 0.8f), tips[0], tips[0], at(0.78f, 0.26f),
        tips[1], tips[1], at(0.53f, 0.08f), tips[2], tips[2], at(0.2f, -0.08f), at(-0.05f, -0.3f)},
       0.03f});
}

}  // namespace wyldra::art::species
