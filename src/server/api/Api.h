#pragma once

#include <mutex>

#include "server/Server.h"
#include "server/http/HttpMessage.h"
#include "server/store/Database.h"
#include "server/world/World.h"

namespace wyldra::server {

/// Answers requests from any thread. Calls take turns: each is one transaction, on disk before its reply.
class Api {
 public:
  /// Loads the world and opens the database, or throws std::runtime_error. The options, with their clock
  /// and seed set, must outlive the object.
  explicit Api(const Options& options);

  HttpReply Answer(const HttpRequest& request);

 private:
  struct Route;
  static const Route* FindRoute(std::string_view path);
  HttpReply Run(const Route& route, const HttpRequest& request);

  const Options& options;
  const World world;
  std::mutex turn;
  Database database;
};

}  // namespace wyldra::server
