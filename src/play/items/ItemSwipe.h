#pragma once

#include <optional>

#include "core/helpers/SwipeMeter.h"
#include "platform/scene/Component.h"

namespace wyldra {

class BonusCanvasControl;
class PetEatController;

/// What food and toys share: a swipe throws the one in hand, which uses it up and gives the pet its gains.
/// The pet's figures take the gains at the throw, but the play screen's labels show them only once the pet
/// has had the item, or once the item is gone, so that nothing counts up while it is still in the air.
class ItemSwipe : public Component {
 public:
  /// Newtons for each pixel of the swipe, and newtons times the swipe's seconds.
  float throwForceInXandY = 10;
  float throwForceInZ = 10;
  /// The pet that is sent after the item.
  Ref<PetEatController> petController;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

  /// Whether a thrown food or toy is still on its way down.
  static bool AnyInFlight();
  /// Whether a thrown item's gains are still to be shown.
  static bool AnyGainsToShow();
  /// The server would not have the item, or could not be heard. Unless they show already, its gains are
  /// taken back from the pet, and the item goes away with the pet's attention, as a missed one does. The
  /// figures are then the server's to give.
  void Refuse();

 protected:
  /// Call it every frame. Gives a swipe that is long enough, unless it began on a control or the bonus popup
  /// is open.
  std::optional<Stroke> PollSwipe();
  /// How many of the item in use are left; 0 when the count is no number.
  static int Remaining();
  /// In the item's own axes.
  Vec3 ForceOf(const Stroke& swipe) const;
  /// Throws the item if it is in hand, one is left and no other of its kind is about. Tells whether it did.
  bool Throw(Vec3 force);
  /// Writes the gains of the throw into the labels, once.
  void ShowGains();
  /// Call it every frame. A thrown item that has missed the ground and fallen away is gone, and the next one
  /// comes into hand.
  void CheckFallen();

 private:
  /// Once, when the thrown item first meets the ground.
  virtual void Land() = 0;
  /// Puts the next of the item in use in hand, after a landing, a miss or a refusal in the air.
  virtual void HoldNext() = 0;

  SwipeMeter meter;
  Ref<BonusCanvasControl> bonusCanvasControl;
  bool hasLanded = false;
  bool hasGainsToShow = false;
};

}  // namespace wyldra
