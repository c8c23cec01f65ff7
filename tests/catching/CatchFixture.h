/*
 * Brings a new guest into the catch scene before each test and gives the tests short ways to its
 * parts. The components are looked up on each call, so the helpers still work after a test has
 * left the scene and come back.
 */
#pragma once

#include "catching/encounter/PetCatchController.h"
#include "catching/rings/RingCount.h"
#include "core/player/GamePlayerPrefs.h"
#include "support/CatchSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {

/// A new guest who has just entered the catch scene.
class CatchFixture : public Journey {
 protected:
  void SetUp() override {
    SignInAsGuest(player);
    EnterCatchScene(player);
  }

  PetCatchController& Catcher() const { return player.Find<PetCatchController>(); }
  RingCount& Rings() const { return player.Find<RingCount>(); }
  static GamePlayerPrefs& Prefs() { return GamePlayerPrefs::getInstant(); }

  // Sets both the saved mark and the count in the running controller.
  void EndEasyCatches() const {
    Prefs().SaveToturialCatchPet(1);
    Catcher().totalPetCatchedInToturial = PetCatchController::kEasyCatches;
  }

  static void SetLevel(int level) {
    const auto record = Prefs().GetUserInfo();
    record->level = level;
    Prefs().SaveUserInfo(record);
  }
};

}  // namespace wyldra::test
