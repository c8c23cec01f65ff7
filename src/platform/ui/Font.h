#pragma once

namespace wyldra {

/// Each font takes the characters that it lacks from the other.
enum class Font {
  Default,  ///< Quicksand Bold
  Korean,   ///< NanumSquareRound Bold
};

}  // namespace wyldra
