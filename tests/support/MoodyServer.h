#pragma once

#include "platform/math/Random.h"
#include "support/ScriptedNetwork.h"

namespace wyldra::test {

/// Stands between the game and the bundled server, and at random fails, stalls, refuses or damages a reply.
class MoodyServer {
 public:
  MoodyServer(ScriptedNetwork& between, std::uint64_t seed) : network(between), random(seed) {}
  ~MoodyServer() { network.Restore(); }

  /// Lets stalled requests go on, and settles how the next ones fare.
  void ChangeMood();

 private:
  std::optional<HttpResponse> Mistreat(const HttpRequest& request);
  std::string Damaged(const std::string& reply);

  ScriptedNetwork& network;
  RandomGenerator random;
};

}  // namespace wyldra::test
