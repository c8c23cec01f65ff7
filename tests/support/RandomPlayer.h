#pragma once

#include "platform/math/Random.h"
#include "support/TestPlayer.h"

namespace wyldra::test {

/// Taps, swipes, types, walks, pauses and goes offline without any plan, the same way for the same seed.
class RandomPlayer {
 public:
  RandomPlayer(TestPlayer& hands, std::uint64_t seed) : player(hands), random(seed) {}

  /// Does one thing, and waits a little.
  void Act();

  /// With a working phone, looks for the hub by touch alone. Throws PlayerError at a dead end.
  void FindTheHub();

  /// Whether the hub stands behind a notice that cannot be closed: a newer version is needed, or the server
  /// is under maintenance. The game has done what it should, and a player can only start it again later.
  bool IsShutOut() const;

 private:
  template <class List>
  auto Pick(const List& list) {
    return list[random.Int(0, std::ssize(list))];
  }
  Vec2 AnyPoint();

  void TapAControl();
  void TapOneOf(const std::vector<UiInspector::ControlInfo>& controls);
  void TouchAnywhere();
  void Throw();
  void SwipeAnywhere();
  void Walk();
  void Linger();
  void Turn();
  void Pause();
  void ChangeReception();
  void ChangeTracking();
  void SkipHours();
  void Restart();

  TestPlayer& player;
  RandomGenerator random;
};

}  // namespace wyldra::test
