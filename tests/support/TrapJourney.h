/*
 * Lets tests of the trap scene compare two views of one state: what the game shows, read from
 * TrapSceneController, and what the server holds, asked for over its API. Enter signs in and opens
 * the scene, which the readers of the controller need first.
 */
#pragma once

#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/TrapSteps.h"
#include "traps/TrapSceneController.h"

namespace wyldra::test {

/// A journey of a new guest through the trap scene.
class TrapJourney : public Journey {
 protected:
  void Enter() {
    SignInAsGuest(player);
    EnterTrapScene(player);
  }

  void SetWinPercent(int percent) {
    EditWorld("items.json", [&](nlohmann::json& items) {
      for (nlohmann::json& item : items) {
        // Indexing an item that has no "trap" entry would add one to it, hence the check.
        if (item.contains("trap")) item["trap"]["winPercent"] = percent;
      }
    });
  }

  int Standing() { return player.Find<TrapSceneController>().TrapActiveCount; }
  int InHand(std::string_view kind) {
    return player.Find<TrapSceneController>().SupplyOf(kind)->trapNumClient;
  }
  nlohmann::json ServerTraps() { return player.AskServer("/LogTrap/GetTrapList")["data"]; }
  nlohmann::json ServerPlayer() { return player.AskServer("/UserInfor/UserInfor")["data"]; }
};

}  // namespace wyldra::test
