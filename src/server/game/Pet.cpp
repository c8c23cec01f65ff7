/*
 * Rolls new pets and changes the figures of existing ones. RollAny draws a kind and hands it to
 * Roll, which scales the species' figures by rarity and then varies them. LevelGain only works out
 * an effect and leaves the pet as it is; Apply is what changes the figures and holds them within
 * their bounds.
 */
#include "server/game/Pet.h"

namespace wyldra::server {
namespace {

constexpr Range kStartingIq = {40, 70};

const Rarity& RollRarity(const std::vector<Rarity>& rarities, Dice& dice, int legendaryFactor) {
  // The highest rarity gets its extra chance from the others, so the factor is exact.
  std::int64_t total = 0;
  for (const Rarity& rarity : rarities) total += rarity.frequency;
  const Rarity& highest = rarities.back();
  // With frequencies 90, 9 and 1 and a factor of 5, the draws 0 to 4 out of 100 give the highest
  // rarity. The first condition covers the case that no other rarity has a frequency, in which the
  // loop below would never end.
  if (highest.frequency == total || dice.Below(total) < std::int64_t{highest.frequency} * legendaryFactor) {
    return highest;
  }
  // Drawing again until another rarity comes up keeps the proportions among the others, 10 to 1
  // for 90 and 9.
  while (true) {
    const Rarity& rarity = dice.PickByFrequency(rarities);
    if (&rarity != &highest) return rarity;
  }
}

void Change(std::int64_t& figure, std::int64_t change, std::int64_t low, std::int64_t high) {
  figure = std::clamp(figure + change, low, high);
}

}  // namespace

Pet Pet::Roll(const World& world, const PetKind& kind, Dice& dice) {
  const Species& species = *Named(world.species, kind.species);
  const int rarityPercent = world.RarityOf(kind).statPercent;
  const int spread = world.pets.statSpreadPercent;
  // With a spread of 10, a figure of 200 ends between 180 and 220.
  const auto around = [&](std::int64_t figure) {
    return figure * dice.Within({100 - spread, 100 + spread}) / 100;
  };
  const auto stat = [&](int figure) {
    return std::clamp<std::int64_t>(around(figure * rarityPercent / 100), 1, world.pets.statLimit);
  };

  // The initializers run in the order written and draw from the same dice, so moving one changes
  // the pets that a seed yields.
  Pet pet{.kind = kind,
          .name = species.name,
          .power = stat(species.power),
          .speed = stat(species.speed),
          .health = dice.Within(world.pets.health),
          .weight = around(species.weight),
          .height = around(species.height),
          .iq = dice.Within(kStartingIq)};
  // Only the shown name loses its underscores; kind.species keeps them, since it is the key for
  // finding the species.
  std::ranges::replace(pet.name, '_', ' ');
  return pet;
}

Pet Pet::RollAny(const World& world, Dice& dice, int legendaryFactor) {
  const PetKind kind{.species = dice.PickByFrequency(world.species).name,
                     .rarity = RollRarity(world.rarities, dice, legendaryFactor).name,
                     .element = dice.Pick(world.elements)};
  return Roll(world, kind, dice);
}

void Pet::Apply(const Item::Effect& effect, const PetRules& rules) {
  Change(power, effect.power, 1, rules.statLimit);
  Change(speed, effect.speed, 1, rules.statLimit);
  Change(health, effect.health, 0, kFullHealth);
  Change(experience, effect.experience, 0, kLargestAmount);
  Change(height, effect.height, 1, kLargestAmount);
  // Only gains count as growth: an effect of -5 lowers the height and leaves the growth alone.
  Change(growth, std::max(effect.height, 0), 0, kLargestAmount);
  Change(weight, effect.weight, 1, kLargestAmount);
  Change(iq, effect.iq, 0, kLargestAmount);
}

Item::Effect Pet::LevelGain(const PetRules& rules) const {
  if (rules.curve.IsTop(level)) return {};
  const auto gain = [&](std::int64_t figure, int step) {
    // Close to the limit the gain shrinks to the room left: a limit of 100, a figure of 98 and a
    // step of 5 give 2.
    return static_cast<int>(std::clamp<std::int64_t>(rules.statLimit - figure, 0, step));
  };
  return {.power = gain(power, rules.powerPerLevel), .speed = gain(speed, rules.speedPerLevel)};
}

}  // namespace wyldra::server
