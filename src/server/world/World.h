#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/common/Time.h"

namespace wyldra::server {

/// Clients read 32-bit integers, so no balance, count or measure grows past this.
constexpr std::int64_t kLargestAmount = 999'999'999;

constexpr int kFullHealth = 100;

/// The items that rules know by name.
constexpr std::string_view kRing = "Ring";
constexpr std::string_view kCrystal = "Crystal";
/// The shop offer that the catch scene sells as its ring pack.
constexpr std::int64_t kRingPackId = 1;

enum class Currency { Gold, Diamond };

constexpr std::string_view NameOf(Currency currency) {
  return currency == Currency::Gold ? "Gold" : "Diamond";
}

/// Both ends included.
struct Range {
  int low = 0;
  int high = 0;
};

struct Item {
  struct Offer {
    int amount = 0;
    int price = 0;
    Currency currency = Currency::Gold;
    int level = 1;
  };
  /// What one food or toy does to a pet. Height is in millimetres and weight in grams.
  struct Effect {
    int power = 0;
    int speed = 0;
    int health = 0;
    int experience = 0;
    int height = 0;
    int weight = 0;
    int iq = 0;
  };
  struct Trap {
    std::chrono::seconds duration{};
    int winPercent = 0;
    /// Multiplies the chance that a trapped pet is of the highest rarity.
    int legendaryFactor = 1;
    int diamondsToSkip = 0;
    Range crystals;
  };

  int id = 0;
  std::string name;
  std::string type;
  std::string kind;
  std::string description;
  /// Absent for an item that the shop does not sell.
  std::optional<Offer> offer;
  Effect effect;
  std::optional<Trap> trap;
  /// Above 0 for incense.
  int burnSeconds = 0;
};

struct Species {
  int id = 0;
  std::string name;
  int frequency = 0;
  int power = 0;
  int speed = 0;
  int weight = 0;
  int height = 0;
};

struct PetKind {
  std::string species;
  std::string rarity;
  std::string element;
};

struct Reward {
  std::int64_t gold = 0;
  std::int64_t diamonds = 0;
  std::int64_t experience = 0;
  /// For each pet of a battle's team.
  std::int64_t petExperience = 0;
  /// Amounts by item name.
  std::map<std::string, std::int64_t> items;
  std::vector<PetKind> pets;

  Reward& operator+=(const Reward& other);
};

struct Rarity {
  std::string name;
  int frequency = 0;
  int statPercent = 100;
  Reward caught;
  Reward transferred;
};

/// The experience that leads out of each level, from level 1. The level after the last entry is the top.
struct LevelCurve {
  std::vector<int> steps;

  bool IsTop(std::int64_t level) const { return level > std::ssize(steps); }
  /// At the top, the last step again.
  int StepFrom(std::int64_t level) const {
    return steps[std::clamp<std::int64_t>(level, 1, std::ssize(steps)) - 1];
  }
};

struct PetRules {
  int statSpreadPercent = 0;
  int statLimit = 0;
  Range health;
  LevelCurve curve;
  int crystalsPerLevel = 0;
  int powerPerLevel = 0;
  int speedPerLevel = 0;
  Reward levelUp;
  /// For each meal or game.
  Reward care;
  int milestoneMillimetres = 0;
  Reward milestone;
};

struct PlayerRules {
  LevelCurve curve;
  Reward levelUp;
  Reward referred;
  Reward referrer;
};

struct TrapRules {
  int limit = 0;
  Reward placed;
  Reward won;
};

struct BattleRules {
  struct Difficulty {
    int statPercent = 100;
    Reward won;
  };

  std::vector<std::string> rivals;
  /// Added to a difficulty's percentage for each win in a row, up to `streakLimit` wins.
  int streakPercent = 0;
  int streakLimit = 0;
  /// From difficulty 1.
  std::vector<Difficulty> difficulties;
  Reward lost;
};

struct CoinOffer {
  int id = 0;
  std::string icon;
  int gold = 0;
  int diamonds = 0;
};

struct AttendanceDay {
  /// An item's name or a currency's.
  std::string name;
  int amount = 0;
  Reward reward;
};

struct Event {
  int id = 0;
  std::string name;
  std::string description;
  std::string picture;
  Time start;
  std::chrono::days length{};
  /// 0 for an event that happens once.
  std::chrono::days every{};
};

struct GiftCode {
  /// In upper case.
  std::string code;
  Time from = Time::min();
  Time until = Time::max();
  Reward reward;
};

struct Achievement {
  int id = 0;
  std::string name;
  /// The name of the player's counter that it shows.
  std::string type;
  std::string image;
  std::string description;
  std::vector<int> tiers;
};

/// Everything that is the same for all players. Never changes once loaded.
struct World {
  /// Reads and checks the JSON files of a folder. Throws std::runtime_error naming the file and the fault.
  static World Load(const std::filesystem::path& folder);

  /// A stored pet of a rarity that the world no longer has counts as the commonest.
  const Rarity& RarityOf(const PetKind& kind) const;

  std::vector<Item> items;
  std::vector<Species> species;
  /// From the commonest to the highest.
  std::vector<Rarity> rarities;
  std::vector<std::string> elements;
  Reward starter;
  PetRules pets;
  PlayerRules players;
  TrapRules traps;
  BattleRules battles;
  /// By action type; shares are among them.
  std::map<std::string, Reward> adverts;
  std::vector<CoinOffer> coinOffers;
  std::vector<AttendanceDay> attendance;
  std::vector<Event> events;
  std::vector<GiftCode> giftCodes;
  std::vector<Achievement> achievements;
};

/// The entry whose member equals the value, or null.
template <class Entry, class Member, class Value>
const Entry* FindBy(const std::vector<Entry>& entries, Member Entry::*member, const Value& value) {
  const auto found =
      std::ranges::find_if(entries, [&](const Entry& entry) { return entry.*member == value; });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
  return FindBy(entries, &Entry::name, name);
}

}  // namespace wyldra::server
