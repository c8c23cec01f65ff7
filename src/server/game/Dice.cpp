/*
 * Seeds the engine from all four values through std::seed_seq, which spreads them over its whole
 * state.
 */
#include "server/game/Dice.h"

namespace wyldra::server {

Dice::Dice(std::uint64_t seed, std::int64_t playerId, std::string_view purpose, std::int64_t turn) {
  std::vector<std::uint32_t> words(purpose.begin(), purpose.end());
  // The sequence works on 32-bit words, so the seed goes in as two halves.
  for (const std::uint64_t value : {seed, seed >> 32, std::uint64_t(playerId), std::uint64_t(turn)}) {
    words.push_back(static_cast<std::uint32_t>(value));
  }
  std::seed_seq sequence(words.begin(), words.end());
  engine.seed(sequence);
}

}  // namespace wyldra::server
