#pragma once

#include "core/SceneNames.h"
#include "core/player/GlobalControl.h"
#include "play/PlayNames.h"
#include "play/pet/PetEatController.h"
#include "support/HubSteps.h"
#include "support/Journey.h"
#include "support/PlaySteps.h"

namespace wyldra::test {

/// A guest who owns three of everything to play with, and a second pet.
class PlayJourney : public Journey {
 protected:
  void SetUp() override {
    EditWorld("starter.json", [this](nlohmann::json& starter) {
      for (const std::string_view name : nameMonster) starter["items"][std::string(name)] = 3;
      for (const std::string_view name : kBallNames) starter["items"][std::string(name)] = 3;
      starter["items"]["Apple"] = 30;
      starter["pets"].push_back({{"species", "Deer"}, {"rarity", "Rare"}, {"element", "Wood"}});
      Stock(starter["items"]);
    });
    SignInAsGuest(player);
  }

  /// More of what the player starts with.
  virtual void Stock(nlohmann::json& /*items*/) {}

  /// The first player's id is odd, so the scene opens on a terrain.
  void Enter(bool cameraMode = false) {
    EnterPlayScene(player);
    if (!cameraMode) return;
    player.Tap("SwichCamera");
    player.Wait(1);
  }

  PetEatController& Pet() { return player.Find<PetEatController>(); }
  nlohmann::json PetOnServer(int index = 0) {
    return player.AskServer("/Pets/GetListPetOfUser")["data"][index];
  }

  int CountOnServer(std::string_view name) {
    const nlohmann::json inventory = player.AskServer("/Inventory/GetItemList")["data"];
    for (const nlohmann::json& item : inventory) {
      if (item["name"] == name) return item["quality"];
    }
    return 0;
  }

  /// Throws the item in hand, and gives it. No advert follows.
  Ref<GameObject> Throw(const char* tag, Vec2 pixels = {0, 450}, float seconds = 0.25f) {
    GlobalControl::Instance->feedingAmount = 0;
    const Ref<GameObject> item = FindByTag(tag);
    ThrowItem(player, pixels, seconds);
    EXPECT_FALSE(IsInHand(item));
    return item;
  }

  void WaitForState(const char* state, float timeout = TestPlayer::kUsualTimeoutSeconds) {
    player.WaitUntil([&] { return Pet().State() == state; }, timeout, state);
  }

  bool CanPick() const {
    return player.CanTap(PlayObject::kFoodButton) && player.CanTap(PlayObject::kToyButton);
  }
};

}  // namespace wyldra::test
