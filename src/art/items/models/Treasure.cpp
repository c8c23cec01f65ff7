/*
 * Builds the coins, gems and containers of treasure from a few shared private parts. PlainCoin is
 * the base of the loose, stacked and heaped coins, with fewer sides where it is shown small. Bag
 * and Heap are combined into the pouch, the sack and the chest. ChestBox and ChestLid are public
 * and separate, so a caller can open the lid at its own angle by turning it first and then moving
 * it to kChestHinge.
 */
#include "art/items/models/Treasure.h"

#include "art/items/models/Trimmings.h"

namespace wyldra::art {
namespace {

using namespace paint;

// Lying flat, 1 across.
Shape PlainCoin(int sides) {
  // The profile runs from the middle of the underside around the edge to the middle of the top.
  // The rim stands at 0.08 and the face lies at 0.05, joined by a slope between radii 0.38 and
  // 0.35.
  return Lathe({{0, -0.08f},
                {0.46f, -0.08f},
                {0.5f, 0},
                {0.46f, 0.08f},
                {0.38f, 0.08f},
                {0.35f, 0.05f},
                {0, 0.05f}},
               sides)
      .Patterned([](Vec3 p) {
        // The limits lie just off the profile's levels, so rounding can't change a colour: above
        // 0.079 is the rim's top, and the face at 0.05 stays out of the groove. Rgb{} gives both
        // returns the same type, as the lambda's deduced result requires.
        if (p.y > 0.079f) return Rgb{0xffe070};
        const bool groove = p.y > 0.051f && std::hypot(p.x, p.z) < 0.4f;
        return groove ? kDarkGold : kGold;
      })
      .Glowing(0.45f);
}

Shape SmallCoin() { return PlainCoin(10).Scaled(0.26f).Outlined(0.5f); }

Shape Stack(int coins) {
  Shape stack;
  // A scaled coin is 0.0576 thick and the step is 0.062, so neighbours don't touch. The sine
  // shifts them by up to 0.015 for an untidy pile. Zero coins give an empty shape.
  for (int i = 0; i < coins; ++i)
    stack +=
        PlainCoin(12).Scaled(0.36f).Outlined(0.5f).At(0.015f * std::sin(i * 2.4f), 0.03f + 0.062f * i, 0);
  return stack;
}

Shape Heap(Vec3 radii, int coins) {
  Shape heap = Ellipsoid(radii.x, radii.y, radii.z, 10).Painted(kDarkGold).Glowing(0.4f);
  // Coins cover the dome down to a pitch of 15. A turn of 90 would lay them flat on it, and the
  // extra 15 makes them stick out at a slant. The yaw doubles as roll, so they differ.
  for (const Vec2 place : Scatter(coins, 15))
    heap += LaidOn(SmallCoin().Turned(105, 0, place.x), radii * 1.05f, place.x, place.y);
  return heap;
}

// `neck` is the radius at the cord.
Shape Bag(float neck, Rgb deep, Rgb pale, Rgb cord) {
  const auto gather = [](Vec3 p) {
    // Six pleats fade in between heights 0.4 and 0.8, where they reach 10 percent of the radius.
    // The belly below stays round.
    const float pleat = 1 + 0.1f * glm::smoothstep(0.4f, 0.8f, p.y) * std::cos(6 * std::atan2(p.z, p.x));
    return Vec3{p.x * pleat, p.y, p.z * pleat};
  };
  const Shape cloth = Lathe({{0, 0},
                             {0.28f, 0.01f},
                             {0.41f, 0.1f},
                             {0.45f, 0.26f},
                             {0.39f, 0.46f},
                             {neck, 0.64f},
                             {neck + 0.11f, 0.78f},
                             {neck + 0.06f, 0.8f},
                             {0, 0.7f}},
                            24);
  // The cord is added after the warp and so stays a plain ring. The coin is moved out to the cloth
  // first, and its turn then swings it around the bag.
  return cloth.Warped(gather).Graded(deep, pale) + Band(neck + 0.015f, 0.035f, 0.64f, cord) +
         GoldCoin().Scaled(0.32f, 0.32f, 0.2f).Outlined(0.5f).At(0, 0.29f, 0.45f).Turned(0, 20, 0);
}

Shape Shard(float radius, float height) {
  return Lathe({{0, 0}, {radius * 0.7f, 0.02f}, {radius, height * 0.72f}, {0, height}}, 6)
      .Patterned([&](Vec3 p) {
        // The sides get shares 0, 0.2 and 0.4 in turn, and the tip above the shoulder adds 0.45.
        // The largest sum is 0.85, which keeps within Mixed's range.
        return Mixed(0x9a4df0, 0xffd6ff, 0.2f * (SliceOf(p, 6) % 3) + 0.45f * (p.y > height * 0.72f));
      })
      .Glowing(0.75f);
}

}  // namespace

Shape GoldCoin() {
  // The turn makes the coin face +z. The star sits at 0.06, just in front of the sunken face at
  // 0.05.
  return PlainCoin(32).Turned(90, 0, 0) +
         StarBadge(0.52f, 0xfff0a0).Scaled(1, 1, 0.6f).At(0, -0.01f, 0.06f).Glowing(0.4f).Outlined(0);
}

Shape Diamond() { return Gem(1, 0x22aef0, 0xe0fbff); }

Shape Crystal() {
  return Shard(0.22f, 1) + Shard(0.15f, 0.66f).Turned(10, 0, 33).At(-0.07f, 0, 0.04f) +
         Shard(0.13f, 0.54f).Turned(14, 0, -38).At(0.08f, 0, 0.06f);
}

Shape GoldCoins() {
  return Stack(7).At(0, 0, -0.15f) + Stack(4).At(0.33f, 0, 0.02f) + Stack(2).At(0.1f, 0, 0.3f) +
         GoldCoin().Scaled(0.42f).Outlined(0.6f).Turned(-15, 15, 0).At(-0.24f, 0.2f, 0.17f);
}

Shape GoldPouch() {
  return Bag(0.15f, 0xd93a56, 0xff7585, kGold) + Stack(2).At(0.52f, 0, 0.25f) +
         SmallCoin().Turned(55, 0, 0).At(-0.3f, 0.1f, 0.45f);
}

Shape GoldSack() {
  // The bag's mouth dips to 0.7 in the middle, and the heap centred at 0.78 fills it.
  return Bag(0.3f, 0xb9793f, 0xecc48a, kRed) + Heap({0.3f, 0.17f, 0.3f}, 8).At(0, 0.78f, 0) +
         Stack(4).At(0.55f, 0, 0.15f) + Stack(2).At(-0.33f, 0, 0.48f);
}

Shape ChestBox(Rgb wood) {
  Shape box = RoundedBox({0.84f, 0.4f, 0.58f}, 0.04f).Graded(Mixed(wood, kInk, 0.25f), wood).At(0, 0.2f, 0);
  box += RoundedBox({0.1f, 0.39f, 0.62f}, 0.02f).At(0.31f, 0.19f, 0).Paired().Painted(kGold).Outlined(0.5f);
  return box + RoundedBox({0.9f, 0.07f, 0.64f}, 0.03f).At(0, 0.37f, 0).Painted(kGold).Outlined(0.6f);
}

Shape ChestLid(Rgb wood) {
  const auto arch = [](float radius, float width) {
    // Flattens the lower half of the lying cylinder into a floor at y = 0 and lowers the arch to
    // 0.9 of its radius.
    const auto cutFlat = [](Vec3 p) { return Vec3{p.x, std::max(p.y, 0.0f) * 0.9f, p.z}; };
    // The cylinder stands on its base, so it is centred along its length before it is laid along
    // x.
    return Cylinder(radius, width, 16).At(0, -width / 2, 0).Turned(0, 0, 90).Warped(cutFlat);
  };
  const Shape lid = arch(0.3f, 0.86f).Painted(wood) +
                    arch(0.325f, 0.1f).At(0.31f, -0.005f, 0).Paired().Painted(kGold).Outlined(0.5f);
  // Moves the arch forwards until its back edge lies at z = 0, the hinge line. Any turn about the
  // origin then opens the lid.
  return lid.At(0, 0.01f, -kChestHinge.z);
}

Shape GoldChest() {
  const Shape lock = RoundedBox({0.16f, 0.18f, 0.05f}, 0.025f).Painted(kGold).Outlined(0.5f) +
                     Dab(0.05f, 0.08f, kInk).At(0, 0, 0.026f);
  return ChestBox(kWood) + ChestLid(kWood).Turned(-78, 0, 0).At(kChestHinge) + lock.At(0, 0.27f, 0.32f) +
         Heap({0.38f, 0.2f, 0.25f}, 11).At(0, 0.41f, 0.02f) +
         Gem(0.22f, 0xf0386a, 0xffc4d6).Turned(20, 0, 20).At(0.17f, 0.64f, 0.16f).Outlined(0.5f) +
         Stack(2).At(0.58f, 0, 0.25f);
}

}  // namespace wyldra::art
