#include "support/FailureRoads.h"

#include "core/Texts.h"

namespace wyldra::test {

namespace {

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
  return "?";
}

bool AddFailureRoads(std::vector<FailureRoad> roads) {
  for (FailureRoad& road : roads) Roads().push_back(std::move(road));
  return true;
}

const std::vector<FailureRoad>& FailureRoads() { return Roads(); }

void Arrange(TestPlayer& player, const std::string& path, Mishap mishap) {
  ScriptedNetwork& network = player.Network();
  switch (mishap) {
    case Mishap::RefusedWithReason:
      network.Answer(path, std::string(R"({"code":"ERROR","desc":")") + kRefusalReason + R"(","data":null})");
      return;
    case Mishap::RefusedWithoutReason: network.Answer(path, R"({"code":"ERROR","desc":" ","data":null})"); return;
    case Mishap::ServerFailed: network.Fail(path, 500); return;
    case Mishap::Damaged: network.Answer(path, R"({"code":"OK","desc":"","data":{"id":1,"na)"); return;
    case Mishap::Dropped: network.Fail(path, 0); return;
    case Mishap::Stalled: network.Hold(path); return;
    case Mishap::LostAfterActing: network.Lose(path); return;
    case Mishap::Offline: player.SetOffline(true); return;
  }
}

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
    case Mishap::Offline: return "No internet connection";
  }
  return "";
}

}  // namespace wyldra::test
