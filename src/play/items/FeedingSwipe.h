#pragma once

#include "platform/audio/AudioSource.h"
#include "play/items/ItemSwipe.h"

namespace wyldra {

/// Throws a food.
class FeedingSwipe : public ItemSwipe {
 public:
  Ref<AudioSource> foodSwipeSource;
  AudioClipRef foodSwipeSound;
  /// The thrown food has come down to the pet's height.
  bool canEat = false;

  void Update() override;

 private:
  void Feed(const Stroke& swipe);
  void Land() override;
  void HoldNext() override;
};

}  // namespace wyldra
