/*
 * Keeps the list of failure roads that test areas register, turns a Mishap into behaviour of the
 * network or the phone, and supplies the words and server records to compare with the screen.
 * Arrange sets the trouble up before the request is sent, and Mend lifts it afterwards.
 */
#include "support/FailureRoads.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Texts.h"
#include "core/player/UserInforRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra::test {

namespace {

// A static inside a function is built on the first call, so roads can be added during static
// initialisation whatever order the source files are initialised in. A vector at namespace scope
// might not exist yet.
std::vector<FailureRoad>& Roads() {
  static std::vector<FailureRoad> roads;
  return roads;
}

}  // namespace

std::string_view NameOf(Mishap mishap) {
  switch (mishap) {
    case Mishap::RefusedWithReason: return "RefusedWithAReason";
    case Mishap::RefusedWithoutReason: return "RefusedWithoutAReason";
    case Mishap::ServerFailed: return "ServerFailed";
    case Mishap::Damaged: return "Damaged";
    case Mishap::Dropped: return "Dropped";
    case Mishap::Stalled: return "Stalled";
    case Mishap::LostAfterActing: return "LostAfterActing";
    case Mishap::Offline: return "Offline";
  }
  // Reached only by a value outside the enum, as each named mishap returns above.
  return "?";
}

// The constant result lets a namespace-scope constant call this as its initialiser. Roads are
// appended, so areas add to one another's.
bool AddFailureRoads(std::vector<FailureRoad> roads) {
  for (FailureRoad& road : roads) Roads().push_back(std::move(road));
  return true;
}

const std::vector<FailureRoad>& FailureRoads() { return Roads(); }

// A refusal is an answer whose body carries the error, while ServerFailed and Dropped go through
// Fail with a status, 0 for no HTTP reply. Offline ignores the path and touches every request.
void Arrange(TestPlayer& player, const std::string& path, Mishap mishap) {
  ScriptedNetwork& network = player.Network();
  switch (mishap) {
    case Mishap::RefusedWithReason:
      network.Answer(path, nlohmann::json{{"code", "ERROR"}, {"desc", kRefusalReason}, {"data", nullptr}}.dump());
      return;
    // The reason is a single space, not an empty string, so a game that only tests for emptiness
    // would show a blank message.
    case Mishap::RefusedWithoutReason: network.Answer(path, R"({"code":"ERROR","desc":" ","data":null})"); return;
    case Mishap::ServerFailed: network.Fail(path, 500); return;
    // Begins like a success but stops inside a key, so parsing it fails.
    case Mishap::Damaged: network.Answer(path, R"({"code":"OK","desc":"","data":{"id":1,"na)"); return;
    case Mishap::Dropped: network.Fail(path, 0); return;
    case Mishap::Stalled: network.Hold(path); return;
    case Mishap::LostAfterActing: network.Lose(path); return;
    case Mishap::Offline: player.SetOffline(true); return;
  }
}

// Undoes both the network's script and the phone's offline state, so the caller need not say which
// mishap was arranged.
void Mend(TestPlayer& player) {
  player.Network().Restore();
  player.SetOffline(false);
}

std::string DefaultWords(Mishap mishap) {
  switch (mishap) {
    case Mishap::RefusedWithReason: return kRefusalReason;
    case Mishap::RefusedWithoutReason:
    case Mishap::ServerFailed:
    case Mishap::Damaged: return kServerError;
    case Mishap::Dropped:
    case Mishap::Stalled:
    case Mishap::LostAfterActing: return kNetworkError;
    // The token check looks before each request is sent, and says so.
    case Mishap::Offline: return "No internet connection";
  }
  return "";
}

nlohmann::json RecordOnServer(TestPlayer& player) { return player.AskServer("/UserInfor/UserInfor")["data"]; }

nlohmann::json PetsOnServer(TestPlayer& player) { return player.AskServer("/Pets/GetListPetOfUser")["data"]; }

void ExpectServersWallet(TestPlayer& player) {
  // The server's record is the expected side. The counters hold text, so its numbers are grouped
  // the same way before they are compared.
  const nlohmann::json record = RecordOnServer(player);
  EXPECT_EQ(UserInforRepository::Instance->gold.front()->text, Culture::Grouped(record["gold"].get<double>()));
  EXPECT_EQ(UserInforRepository::Instance->diamond.front()->text,
            Culture::Grouped(record["diamond"].get<double>()));
}

void ComeBack(TestPlayer& player) {
  // The phone stays as it was: a restart is the game's, not the network's.
  const bool offline = player.IsOffline();
  // The offline state was read before the restart and is set again after it, so the frame that
  // follows runs with the phone as it was.
  player.Restart();
  player.SetOffline(offline);
  player.Frame();
}

}  // namespace wyldra::test
