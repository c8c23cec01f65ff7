/*
 * Reads the world files into a World and rejects those that do not fit together. World::Load makes
 * a Loader, which reads items and species first, then elements and rarities, then the rewards and
 * rules that name them. The free functions read parts that need no look at the world; Loader's
 * methods read those whose names must already be in it. Problems are raised through Fail on the
 * WorldValue concerned. A World that comes out has unique ids in its catalogue, rewards that name
 * known things, and at least one species and one rarity.
 */
#include "server/world/World.h"

#include <functional>
#include <set>

#include "server/common/Text.h"
#include "server/world/WorldValue.h"

namespace wyldra::server {
namespace {

constexpr int kDifficulties = 3;
// Ten times the plain value, as 100 percent leaves a value unchanged.
constexpr int kLargestPercent = 1000;
constexpr int kLargestStat = 10'000;

// Keeps the order of the list, so that entry i of the result comes from entry i of the file;
// RequireUnique counts on that. std::invoke lets read be a function, a lambda or a member such as
// &WorldValue::Text.
template <class Read>
auto Each(const WorldValue& list, Read read, std::size_t fewest = 0) {
  std::vector<std::invoke_result_t<Read, const WorldValue&>> entries;
  for (const WorldValue& entry : list.List(fewest)) entries.push_back(std::invoke(read, entry));
  return entries;
}

// Needs entries in the order of list, as Each returns them.
template <class Entry, class Member>
void RequireUnique(const WorldValue& list, const std::vector<Entry>& entries, Member Entry::*member,
                   const std::string& what) {
  std::set<Member> seen;
  for (const Entry& entry : entries) {
    if (!seen.insert(entry.*member).second) {
      // Until the first repeat, seen grows by one per entry, so its size is the index of the entry
      // at hand. With the ids 7, 9, 7 the third insert fails while seen holds 2, and list entry 2
      // gets the blame.
      list.List()[seen.size()].Fail("repeats an earlier " + what);
    }
  }
}

std::string OneOf(const WorldValue& value, const std::vector<std::string>& names) {
  std::string name = value.Text();
  if (std::ranges::find(names, name) == names.end()) value.Fail("names the unknown \"" + name + "\"");
  return name;
}

// The spelling comes from NameOf alone. An unknown name is no error here: ReadOffer rejects it,
// while ReadAttendanceDay takes it for an item.
std::optional<Currency> CurrencyNamed(std::string_view name) {
  for (const Currency currency : {Currency::Gold, Currency::Diamond}) {
    if (NameOf(currency) == name) return currency;
  }
  return std::nullopt;
}

Range ReadRange(const WorldValue& value, int highest) {
  const auto ends = value.List(2);
  const int low = ends[0].Number(0, highest);
  // The low end is the lower bound of the high one, so a range never runs backwards. With a
  // highest of 100, [20, 50] is accepted and [50, 20] fails at its second number.
  return {low, ends[1].Number(low, highest)};
}

// Asks for at least one step, and for 1 or more in each, so neither an experience curve nor an
// achievement's tiers can be empty or hold a 0.
std::vector<int> ReadSteps(const WorldValue& list) {
  return Each(
      list, [](const WorldValue& step) { return step.Number(1); }, 1);
}

Item::Offer ReadOffer(const WorldValue& value) {
  const auto currency = CurrencyNamed(value["currency"].Text());
  if (!currency) value["currency"].Fail("must be Gold or Diamond");
  return {value["amount"].Number(1), value["price"].Number(), *currency, value["level"].Number()};
}

// A missing stat means no change. The stats may also be negative, for an item that lowers them;
// experience is read without that lower bound.
Item::Effect ReadEffect(const WorldValue& value) {
  const auto change = [&](const char* stat) { return value.NumberOrZero(stat, -WorldValue::kLargestNumber); };
  return {.power = change("power"),
          .speed = change("speed"),
          .health = change("health"),
          .experience = value.NumberOrZero("experience"),
          .height = change("height"),
          .weight = change("weight"),
          .iq = change("iq")};
}

Item::Trap ReadTrap(const WorldValue& value) {
  return {.duration = std::chrono::seconds{value["seconds"].Number()},
          .winPercent = value["winPercent"].Number(0, 100),
          .legendaryFactor = value["legendaryFactor"].Number(0, kLargestPercent),
          .diamondsToSkip = value["diamondsToSkip"].Number(),
          .crystals = ReadRange(value["crystals"], WorldValue::kLargestNumber)};
}

Item ReadItem(const WorldValue& value) {
  Item item{.id = value["id"].Number(1),
            .name = value["name"].Text(),
            .type = OneOf(value["type"], {"Food", "Play", "CatchPets", "Other"}),
            .kind = value["kind"].Text(),
            .description = value["description"].Text(),
            .burnSeconds = value.NumberOrZero("burnSeconds")};
  // The three parts are independent, and one that is missing from the file stays unset in the
  // item.
  if (const auto offer = value.Optional("offer")) item.offer = ReadOffer(*offer);
  if (const auto effect = value.Optional("effect")) item.effect = ReadEffect(*effect);
  if (const auto trap = value.Optional("trap")) item.trap = ReadTrap(*trap);
  return item;
}

Species ReadSpecies(const WorldValue& value) {
  return {.id = value["id"].Number(1),
          .name = value["name"].Text(),
          .frequency = value["frequency"].Number(),
          .power = value["power"].Number(1, kLargestStat),
          .speed = value["speed"].Number(1, kLargestStat),
          .weight = value["weight"].Number(1),
          .height = value["height"].Number(1)};
}

CoinOffer ReadCoinOffer(const WorldValue& value) {
  return {value["id"].Number(1), value["icon"].Text(), value["gold"].Number(), value["diamonds"].Number()};
}

Event ReadEvent(const WorldValue& value) {
  // An event lasts at least one day. Without "everyDays", every is zero days.
  return {.id = value["id"].Number(1),
          .name = value["name"].Text(),
          .description = value["description"].Text(),
          .picture = value["picture"].Text(),
          .start = value["start"].Moment(),
          .length = std::chrono::days{value["days"].Number(1)},
          .every = std::chrono::days{value.NumberOrZero("everyDays")}};
}

Achievement ReadAchievement(const WorldValue& value) {
  return {.id = value["id"].Number(1),
          .name = value["name"].Text(),
          .type = value["type"].Text(),
          .image = value["image"].Text(),
          .description = value["description"].Text(),
          .tiers = ReadSteps(value["tiers"])};
}

/// Fills a world in an order that lets each part be checked against the names read before it.
class Loader {
 public:
  // The folder is only stored here; the files are opened during Load.
  explicit Loader(std::filesystem::path folder) : folder(std::move(folder)) {}

  // Moves the world out of the loader, so it runs only on an expiring Loader and only once. The
  // order of the steps matters: ReadReward looks up items, species, rarities and elements, so
  // ReadCatalogue and ReadKinds come before the other rewards.
  World Load() && {
    const WorldValue rules = Open("rules.json");
    ReadCatalogue();
    ReadKinds(rules);
    world.starter = ReadReward(Open("starter.json"));
    ReadPetRules(rules["pets"]);
    ReadPlayerRules(rules["players"]);
    ReadTrapRules(rules["traps"]);
    ReadBattleRules(rules["battles"]);
    for (const std::string& action : rules["adverts"].MemberNames()) {
      world.adverts[action] = ReadReward(rules["adverts"][action]);
    }
    // The list needs at least one day, whereas the gift codes below may be an empty list.
    world.attendance = Each(Open("attendance.json"), std::bind_front(&Loader::ReadAttendanceDay, this), 1);
    const WorldValue giftCodes = Open("gift-codes.json");
    world.giftCodes = Each(giftCodes, std::bind_front(&Loader::ReadGiftCode, this));
    // Compares the codes as AsciiUpper left them, so two spellings that it turns into one count as
    // a repeat.
    RequireUnique(giftCodes, world.giftCodes, &GiftCode::code, "code");
    return std::move(world);
  }

 private:
  WorldValue Open(const char* file) const { return WorldValue::Open(folder / file); }

  template <class Entry>
  std::vector<Entry> ReadNumbered(const WorldValue& list, Entry (*read)(const WorldValue&)) const {
    std::vector<Entry> entries = Each(list, read);
    RequireUnique(list, entries, &Entry::id, "id");
    return entries;
  }

  // Checks what a draw by frequency needs. Names must be unique because pets refer to these
  // entries by name. Single entries may have the frequency 0, but not all of them; an empty list
  // fails too, since none_of is true for it.
  template <class Entry>
  static void RequireDrawable(const WorldValue& list, const std::vector<Entry>& entries) {
    RequireUnique(list, entries, &Entry::name, "name");
    if (std::ranges::none_of(entries, [](const Entry& entry) { return entry.frequency > 0; })) {
      list.Fail("needs an entry with a frequency above 0");
    }
  }

  // Returns the name it was given, so that a check can stand right inside an initializer or an
  // index.
  template <class Entry>
  static std::string Known(const WorldValue& place, const std::vector<Entry>& entries, std::string name) {
    if (!Named(entries, name)) place.Fail("names the unknown \"" + name + "\"");
    return name;
  }

  void ReadCatalogue() {
    const WorldValue items = Open("items.json");
    world.items = ReadNumbered(items, ReadItem);
    RequireUnique(items, world.items, &Item::name, "name");
    for (const std::string_view name : {kRing, kCrystal}) {
      if (!Named(world.items, name)) items.Fail("lacks the item \"" + std::string(name) + "\"");
    }
    // The catch scene sells item 1 as its ring pack, and counts its amount as rings without asking.
    const Item* ringPack = FindBy(world.items, &Item::id, kRingPackId);
    if (ringPack == nullptr || ringPack->name != kRing || !ringPack->offer) {
      items.Fail("must offer the item \"" + std::string(kRing) + "\" under id " + std::to_string(kRingPackId));
    }
    const WorldValue species = Open("species.json");
    world.species = ReadNumbered(species, ReadSpecies);
    RequireDrawable(species, world.species);
    world.coinOffers = ReadNumbered(Open("coin-offers.json"), ReadCoinOffer);
    world.events = ReadNumbered(Open("events.json"), ReadEvent);
    world.achievements = ReadNumbered(Open("achievements.json"), ReadAchievement);
  }

  void ReadKinds(const WorldValue& rules) {
    world.elements = Each(rules["elements"], &WorldValue::Text, 1);
    // Entries are added one by one, and a rarity's own rewards are read before it is added. A pet
    // in "catch" or "transfer" can therefore only have a rarity that stands earlier in the list.
    // The elements are complete by then.
    for (const WorldValue& rarity : rules["rarities"].List()) {
      world.rarities.push_back({.name = rarity["name"].Text(),
                                .frequency = rarity["frequency"].Number(),
                                .statPercent = rarity["statPercent"].Number(1, kLargestPercent),
                                .caught = ReadReward(rarity["catch"]),
                                .transferred = ReadReward(rarity["transfer"])});
    }
    RequireDrawable(rules["rarities"], world.rarities);
  }

  PetKind ReadPetKind(const WorldValue& value) const {
    return {Known(value, world.species, value["species"].Text()),
            Known(value, world.rarities, value["rarity"].Text()), OneOf(value["element"], world.elements)};
  }

  // Every part is optional, and an empty object gives a reward of nothing. Item names are checked
  // against the catalogue, and pets against species, rarities and elements, so it must not run
  // before those that the reward names are loaded.
  Reward ReadReward(const WorldValue& value) const {
    Reward reward{.gold = value.NumberOrZero("gold"),
                  .diamonds = value.NumberOrZero("diamonds"),
                  .experience = value.NumberOrZero("experience"),
                  .petExperience = value.NumberOrZero("petExperience")};
    if (const auto items = value.Optional("items")) {
      for (const std::string& name : items->MemberNames()) {
        reward.items[Known(*items, world.items, name)] = (*items)[name].Number();
      }
    }
    if (const auto pets = value.Optional("pets")) {
      reward.pets = Each(*pets, std::bind_front(&Loader::ReadPetKind, this));
    }
    return reward;
  }

  void ReadPetRules(const WorldValue& value) {
    // The limit of 99 keeps 100 minus the spread at 1 or more, so that taking the whole spread off
    // never brings the percentage to 0.
    world.pets = {.statSpreadPercent = value["statSpreadPercent"].Number(0, 99),
                  .statLimit = value["statLimit"].Number(1, kLargestStat),
                  .health = ReadRange(value["health"], kFullHealth),
                  .curve = {ReadSteps(value["experience"])},
                  .crystalsPerLevel = value["crystalsPerLevel"].Number(),
                  .powerPerLevel = value["powerPerLevel"].Number(),
                  .speedPerLevel = value["speedPerLevel"].Number(),
                  .levelUp = ReadReward(value["levelUp"]),
                  .care = ReadReward(value["care"]),
                  .milestoneMillimetres = value["milestoneMillimetres"].Number(1),
                  .milestone = ReadReward(value["milestone"])};
  }

  void ReadPlayerRules(const WorldValue& value) {
    world.players = {.curve = {ReadSteps(value["experience"])},
                     .levelUp = ReadReward(value["levelUp"]),
                     .referred = ReadReward(value["referred"]),
                     .referrer = ReadReward(value["referrer"])};
  }

  void ReadTrapRules(const WorldValue& value) {
    // Filled by position, so the order here must follow the members of the struct: the limit, then
    // the rewards for placing and for winning.
    world.traps = {value["limit"].Number(1), ReadReward(value["placed"]), ReadReward(value["won"])};
  }

  void ReadBattleRules(const WorldValue& value) {
    const auto readDifficulty = [&](const WorldValue& difficulty) {
      return BattleRules::Difficulty{difficulty["statPercent"].Number(1, kLargestPercent),
                                     ReadReward(difficulty["won"])};
    };
    // At least one rival and kDifficulties difficulties must be there, and the difficulties keep
    // the order of the file.
    world.battles = {.rivals = Each(value["rivals"], &WorldValue::Text, 1),
                     .streakPercent = value["streakPercent"].Number(0, 100),
                     .streakLimit = value["streakLimit"].Number(0, 100),
                     .difficulties = Each(value["difficulties"], readDifficulty, kDifficulties),
                     .lost = ReadReward(value["lost"])};
  }

  AttendanceDay ReadAttendanceDay(const WorldValue& value) const {
    AttendanceDay day{.name = value["item"].Text(), .amount = value["amount"].Number(1)};
    // "item" may also name a currency. "Gold" with the amount 50 sets reward.gold to 50 and leaves
    // reward.items empty; a name that is no currency must be in the catalogue. Currencies are
    // tried first, so an item with the name of one could not be given out here.
    if (const auto currency = CurrencyNamed(day.name)) {
      (currency == Currency::Gold ? day.reward.gold : day.reward.diamonds) = day.amount;
    } else {
      day.reward.items[Known(value, world.items, day.name)] = day.amount;
    }
    return day;
  }

  GiftCode ReadGiftCode(const WorldValue& value) const {
    GiftCode gift{.code = AsciiUpper(value["code"].Text()), .reward = ReadReward(value["reward"])};
    // A missing "from" or "until" leaves that end at its default.
    if (const auto from = value.Optional("from")) gift.from = from->Moment();
    if (const auto until = value.Optional("until")) gift.until = until->Moment();
    return gift;
  }

  const std::filesystem::path folder;
  World world;
};

}  // namespace

// Amounts of the same item are summed: 2 of an item plus 3 more give 5, and an item new to this
// reward starts from 0. Pets are appended one for one, so two equal pets stay two.
Reward& Reward::operator+=(const Reward& other) {
  gold += other.gold;
  diamonds += other.diamonds;
  experience += other.experience;
  petExperience += other.petExperience;
  for (const auto& [name, amount] : other.items) items[name] += amount;
  pets.insert(pets.end(), other.pets.begin(), other.pets.end());
  return *this;
}

// The temporary Loader is what allows the call of Load, which is qualified with &&.
World World::Load(const std::filesystem::path& folder) { return Loader(folder).Load(); }

// Falls back to the first rarity when the name is not in the list, so callers get a valid
// reference in any case. That needs a list that is not empty, which RequireDrawable ensures for a
// loaded world. The reference points into this World and lasts no longer than its rarities.
const Rarity& World::RarityOf(const PetKind& kind) const {
  const Rarity* rarity = Named(rarities, kind.rarity);
  return rarity != nullptr ? *rarity : rarities.front();
}

}  // namespace wyldra::server
