// One table over every endpoint that the game calls and every way that its request can fail. The roads live
// in failures/, an area a file.
#include <algorithm>

#include "support/FailureRoads.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

struct Case {
  const FailureRoad* road;
  Mishap mishap;
};

void PrintTo(const Case& which, std::ostream* out) {
  *out << which.road->path << which.road->variant << ", " << NameOf(which.mishap);
}

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const FailureRoad& road : FailureRoads()) {
    for (const Mishap mishap : kEveryMishap) {
      if (std::ranges::find(road.cannotMeet, mishap) == road.cannotMeet.end()) cases.push_back({&road, mishap});
    }
  }
  return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name =
      info.param.road->path + info.param.road->variant + "_" + std::string(NameOf(info.param.mishap));
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name.substr(name.find_first_not_of('_'));
}

class EveryFailure : public Journey, public testing::WithParamInterface<Case> {
 protected:
  /// How many of the texts on screen hold `words`.
  int ShownNow(const std::string& words) const {
    return static_cast<int>(std::ranges::count_if(
        player.Texts(), [&](const std::string& text) { return text.find(words) != text.npos; }));
  }
  /// Runs frames for `seconds`, and counts the times that a failure's words came into view.
  int FailuresShownIn(float seconds) {
    const auto anyFailure = [&] {
      return std::ranges::any_of(kEveryMishap, [&](Mishap mishap) { return player.Sees(DefaultWords(mishap)); });
    };
    int times = 0;
    for (bool was = anyFailure(); seconds > 0; seconds -= TestPlayer::kFrameSeconds) {
      player.Frame();
      const bool now = anyFailure();
      times += now && !was;
      was = now;
    }
    return times;
  }
};

TEST_P(EveryFailure, IsToldOnceAndTheScreenShowsWhatTheServerHolds) {
  const auto [road, mishap] = GetParam();
  road->arrive(*this);
  Arrange(player, road->path, mishap);
  road->send(player);

  const std::string words = road->words ? road->words(mishap) : DefaultWords(mishap);
  player.WaitForText(words, 45);
  player.Wait(1);
  EXPECT_EQ(ShownNow(words), 1) << "the player is told once";
  Mend(player);
  player.TapWhenReady(road->close ? road->close(mishap) : "ClosePopUp");
  EXPECT_EQ(FailuresShownIn(20), 0) << "the player is told once";

  road->matchesServer(player, mishap);
}

INSTANTIATE_TEST_SUITE_P(EveryEndpoint, EveryFailure, testing::ValuesIn(EveryCase()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryFailure);

}  // namespace
}  // namespace wyldra::test
