/*
 * Joins checked options, the API and the HTTP listener into one running server. The listener hands
 * each request to the API and returns its answer.
 */
#include "server/Server.h"

#include <random>
#include <stdexcept>

#include "server/api/Api.h"
#include "server/common/Text.h"
#include "server/http/HttpListener.h"

namespace wyldra::server {
namespace {

Options Completed(Options options) {
  if (options.signingKey.empty()) throw std::runtime_error("the server needs a signing key");
  if (!options.minimumVersion.empty() && !ParseVersion(options.minimumVersion)) {
    throw std::runtime_error("the minimum version must look like 1.2.0, not " + options.minimumVersion);
  }
  // From here on both the clock and the seed are set.
  if (!options.clock) options.clock = std::chrono::system_clock::now;
  if (!options.seed) {
    std::random_device entropy;
    options.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
  }
  return options;
}

}  // namespace

struct Server::Impl {
  explicit Impl(Options given)
      : options(Completed(std::move(given))),
        api(options),
        listener(options.host, options.port,
                 [this](const HttpRequest& request) { return api.Answer(request); }) {}

  // Built in this order and destroyed in reverse, so the listener is gone before the API it calls.
  const Options options;
  Api api;
  HttpListener listener;
};

Server::Server(Options options) : impl(std::make_unique<Impl>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Server::~Server() = default;

std::string Server::RootUrl() const {
  const std::string& host = impl->options.host;
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(impl->listener.Port());
}

}  // namespace wyldra::server
