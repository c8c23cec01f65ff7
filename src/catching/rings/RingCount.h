#pragma once

#include <vector>

#include "core/Features.h"
#include "platform/scene/Event.h"

namespace wyldra {

class AudioSource;
class Text;

/// Counts the rings left and thrown, and speaks the catch tutorial's prompts. It sits on "Canvas".
class RingCount : public Component, public RingCounter {
 public:
  static inline Ref<RingCount> instants;
  static Ref<RingCount> GetInstant() { return instants; }

  Ref<Text> ringCount;
  /// The rings left, and those thrown that the server has not yet taken.
  int ringCountNumber = 0;
  int ringUsed = 0;
  /// The player's copy of the ring item.
  int id = 0;
  Ref<GameObject> buttonBuyRing;
  /// A ring has hit a pet in this visit.
  bool isHit = false;
  Ref<AudioSource> tutWalk, tutThrowStronger, tutRotatePhone;
  /// Raised when rings come from the inventory, a purchase or a reward.
  Event<> onRestocked;

  void SetRings(int itemUserId, int count) override;
  void AddBuyRing(int amountItem);
  /// Counts a throw.
  void SpendRing();
  /// Has the hub open the item shop and then return here.
  void BuyRing();

  void Awake() override { instants = this; }
  void Start() override;
  void Update() override;

 private:
  void SetCount(int count);
  void Restock(int count);
  /// Keeps the rings thrown and not yet reported with the stored preferences.
  void Remember() const;
  void PlayTutWalkDelay();
  void PlaySoundTut();

  std::vector<Ref<AudioSource>> audioSources;
  /// Seconds since the last prompt, and which one that was.
  float timePlay = 0;
  std::size_t indexSound = 0;
};

}  // namespace wyldra
