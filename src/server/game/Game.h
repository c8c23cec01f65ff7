#pragma once

#include <cstdint>

#include "server/store/Database.h"
#include "server/world/World.h"

namespace wyldra::server {

/// What the rules work with during one request, inside its transaction.
struct Game {
  const World& world;
  Database& database;
  Time now;
  std::uint64_t seed = 0;
};

}  // namespace wyldra::server
