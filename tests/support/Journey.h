#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/player/UserInforRepository.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"
#include "support/Sandbox.h"

namespace wyldra::test {

/// A test that plays a new install through `player`. It fails if a callback faults or a string is missing.
class Journey : public testing::Test, public Sandbox {
 protected:
  using Sandbox::Sandbox;

  void TearDown() override {
    EXPECT_EQ(player.Faults(), expectedFaults) << "the log says which callbacks ended early";
    EXPECT_THAT(player.MissingKeys(), testing::IsEmpty());
  }

  /// Both on the server and in the hub's counters.
  void ExpectWallet(double gold, double diamonds) {
    const nlohmann::json record = player.AskServer("/UserInfor/UserInfor")["data"];
    EXPECT_EQ(record["gold"], gold);
    EXPECT_EQ(record["diamond"], diamonds);
    EXPECT_EQ(UserInforRepository::Instance->gold.front()->text, Culture::Grouped(gold));
    EXPECT_EQ(UserInforRepository::Instance->diamond.front()->text, Culture::Grouped(diamonds));
  }

  /// Starts over as a new player on another phone, on the same server. The game quits before its files go,
  /// since it saves its preferences on a thread of its own, and a save still on its way would bring them
  /// back.
  void ChangePhone() {
    player.Restart();
    for (const char* file : {"preferences.json", "device-id"})
      ASSERT_TRUE(std::filesystem::remove(DataDir() / file)) << file;
    player.Restart();
  }

  int expectedFaults = 0;
};

}  // namespace wyldra::test
