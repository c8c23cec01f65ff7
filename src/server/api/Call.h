#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "server/Server.h"
#include "server/api/Query.h"
#include "server/api/Signature.h"
#include "server/game/Player.h"

namespace wyldra::server {

using Json = nlohmann::json;

/// One request as its endpoint sees it.
struct Call {
  const Options& options;
  const Game& game;
  const World& world;
  const Query& query;
  const Signature signature;
  const std::string& body;
  /// The token's owner. The device sign-in, which needs no token, has none and must not use this.
  Player player;
};

}  // namespace wyldra::server
