// A player on a network that hangs: each action is told once, however many reads follow it.
#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include "core/Texts.h"
#include "support/CollectionSteps.h"
#include "support/FailureRoads.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"
#include "support/RewardSteps.h"
#include "support/ShopSteps.h"
#include "support/TrapSteps.h"

namespace wyldra::test {
namespace {

struct Action {
  const char* name;
  /// On a good network, to the moment before the action.
  std::function<void(Sandbox&)> arrive;
  std::function<void(TestPlayer&)> act;
};

void ToThirdPet(Sandbox& sandbox) {
  StartWithPets(sandbox, 4);
  SignInAsGuest(sandbox.player);
  OpenStorage(sandbox.player);
  OpenPet(sandbox.player, 3);
}

const Action kActions[] = {
    {"a transfer", ToThirdPet, TransferPet},
    {"a level-up", ToThirdPet, LevelUpPet},
    {"a purchase",
     [](Sandbox& sandbox) {
       SignInAsGuest(sandbox.player);
       sandbox.player.TapWhenReady("OpenItemShopCanvas");
       sandbox.player.Wait(1);
       OpenOffer(sandbox.player, "Apple");
     },
     [](TestPlayer& player) { player.Tap("BuyItemButton"); }},
    {"a gift code", [](Sandbox& sandbox) { SignInAsGuest(sandbox.player); },
     [](TestPlayer& player) { RedeemGiftCode(player, "WELCOME"); }},
    {"a level-up in the play scene",
     [](Sandbox& sandbox) {
       SignInAsGuest(sandbox.player);
       EnterPlayScene(sandbox.player);
       sandbox.player.TapWhenReady("OpenInforPopUp");
     },
     [](TestPlayer& player) { player.TapWhenReady("LevelUpPet"); }},
    {"a trap thrown",
     [](Sandbox& sandbox) {
       SignInAsGuest(sandbox.player);
       EnterTrapScene(sandbox.player);
     },
     [](TestPlayer& player) { ThrowTrap(player, "Traps"); }},
};

class BadNetwork : public Journey, public testing::WithParamInterface<Action> {
 protected:
  /// Plays on for `seconds`, closing each message as it comes, and counts them.
  int MessagesClosedIn(float seconds) {
    int times = 0;
    for (; seconds > 0; seconds -= 0.5f) {
      player.Wait(0.5f);
      if (!player.Sees(kNetworkError)) continue;
      ++times;
      player.Tap("ClosePopUp");
      player.Wait(1);
    }
    return times;
  }
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

TEST_P(BadNetwork, AnActionWhoseRequestsAllHangIsToldOnce) {
  GetParam().arrive(*this);
  // The scene's own loads are in.
  player.Wait(8);
  player.Network().Hold("/api/");
  GetParam().act(player);
  // The action's request gives up after 30 s, and the reads that follow it after 30 s more.
  EXPECT_EQ(MessagesClosedIn(100), 1);
  Mend(player);
  player.Wait(12);
  EXPECT_FALSE(player.Sees(kNetworkError));
}

INSTANTIATE_TEST_SUITE_P(EachAction, BadNetwork, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) {
                           std::string name;
                           for (const char c : std::string_view(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace wyldra::test
