#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "server/world/World.h"

namespace wyldra::server {

/// The chance behind one decision. The same four values give the same draws.
class Dice {
 public:
  Dice(std::uint64_t seed, std::int64_t playerId, std::string_view purpose, std::int64_t turn);

  /// From 0 to `count` - 1.
  std::int64_t Below(std::int64_t count) { return static_cast<std::int64_t>(engine() % count); }
  std::int64_t Within(Range range) { return range.low + Below(range.high - range.low + 1); }

  template <class List>
  const auto& Pick(const List& entries) {
    return entries[Below(std::ssize(entries))];
  }

  /// Picks in proportion to the entries' `frequency`, which must not all be 0.
  template <class Entry>
  const Entry& PickByFrequency(const std::vector<Entry>& entries) {
    std::int64_t total = 0;
    for (const Entry& entry : entries) total += entry.frequency;
    std::int64_t left = Below(total);
    return *std::ranges::find_if(entries, [&](const Entry& entry) { return (left -= entry.frequency) < 0; });
  }

 private:
  std::mt19937_64 engine;
};

}  // namespace wyldra::server
