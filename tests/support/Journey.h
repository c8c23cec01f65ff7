#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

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

  int expectedFaults = 0;
};

}  // namespace wyldra::test
