#pragma once

#include <string>

#include "support/TestPlayer.h"

namespace wyldra::test {

/// Carries out one line of the driver's language and gives the answer, a line of JSON.
std::string RunCommand(TestPlayer& player, const std::string& line);

}  // namespace wyldra::test
