/*
 * Puts random trouble between the game and its server. ChangeMood installs Mistreat as the script
 * for requests and at times holds them; Mistreat lets a request through, swaps in a bad reply or
 * has Damaged spoil the real one. All draws come from one seeded generator, so the order of
 * requests also shapes what happens.
 */
#include "support/MoodyServer.h"

#include <nlohmann/json.hpp>

namespace wyldra::test {
namespace {

using nlohmann::json;

constexpr int kMistreatedPercent = 20;
constexpr int kStallPercent = 10;

// Gathers the value itself and everything nested in it, so the whole document can be replaced too.
void CollectValues(json& value, std::vector<json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (json& inner : value) CollectValues(inner, values);
}

}  // namespace

void MoodyServer::ChangeMood() {
  // Comes first, so that requests held in the mood before go on and the new one starts from a
  // whole network.
  network.Restore();
  network.Script("", [this](const HttpRequest& request) { return Mistreat(request); });
  if (random.Int(0, 100) < kStallPercent) network.Hold("");
}

std::optional<HttpResponse> MoodyServer::Mistreat(const HttpRequest& request) {
  static const std::vector<HttpResponse> kBadReplies{
      {0, "", "connection lost"},    {500, "", "internal error"},
      {401, "", "unauthorized"},     {200, ""},
      {200, "<html>Gateway</html>"}, {200, "{}"},
      {200, R"({"code":"OK"})"},     {200, R"({"code":"ERROR","desc":"Not today"})"},
  };
  // Of 100 requests about 80 pass untouched, 10 get a canned bad reply and 10 a damaged real one.
  if (random.Int(0, 100) >= kMistreatedPercent) return std::nullopt;
  if (random.Int(0, 2) == 0) return kBadReplies[random.Int(0, std::ssize(kBadReplies))];
  HttpResponse response = network.Fetch(request);
  response.text = Damaged(response.text);
  return response;
}

std::string MoodyServer::Damaged(const std::string& reply) {
  static const json kOddValues = json::parse(
      R"([null, true, 0, -1, 2147483647, -2147483648, 1e300, -1e300, 0.5, "", "Unicorn", "<b>%s\n", [], [{}], {}])");
  json document = json::parse(reply, nullptr, false);
  // Text that is not JSON can only be cut short; about one JSON reply in eight is cut as well.
  if (document.is_discarded() || random.Int(0, 8) == 0)
    return reply.substr(0, random.Int(0, std::ssize(reply)));
  for (int changes = random.Int(1, 6); changes > 0; --changes) {
    // Gathered afresh for each change, because replacing a value destroys those inside it and
    // would leave their pointers dangling.
    std::vector<json*> values;
    CollectValues(document, values);
    *values[random.Int(0, std::ssize(values))] = kOddValues[random.Int(0, std::ssize(kOddValues))];
  }
  return document.dump();
}

}  // namespace wyldra::test
