#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "traps/TrapKind.h"

namespace wyldra {

class Text;

/// The player's traps of one kind.
struct TrapSupply {
  const TrapKind& kind;
  Template throwTrap{};
  /// The throwable, in hand or in the air.
  Ref<GameObject> throwTrapClone{};
  Template trapActive{};
  /// What the server last said that the player owns.
  int TrapCount = 0;
  Ref<Text> TrapCountText{};
  /// The count that is shown, which a throw lowers at once.
  int trapNumClient = 0;
};

/// Keeps a throwable of each kind in the player's hand, counts the traps, and sets the ones that land.
class TrapSceneController : public Component {
 public:
  static constexpr int kMaxActiveTraps = 3;

  /// The selected kind's item name; empty until the player picks one.
  std::string trapName;
  std::array<TrapSupply, kTrapKinds.size()> supplies{{{kTrapKinds[0]}, {kTrapKinds[1]}, {kTrapKinds[2]}}};
  /// The traps that stand in the scene, unclaimed.
  int TrapActiveCount = 0;
  Ref<Text> trapActiveCountText;
  /// The current touch went down on a placed trap, so it is no throw.
  bool isTouchOnTrap = false;
  bool firstTimeCalled = true;
  Ref<AudioSource> trapSceneSource;
  AudioClipRef trapSpawnSound;
  /// Where the traps of earlier visits stand.
  std::vector<Ref<GameObject>> SpawnPosition;

  /// Null for an item that is no trap.
  TrapSupply* SupplyOf(std::string_view itemName);
  void ShowTextCountTrap();
  void ChangeLocalCount(TrapSupply& supply, int change);
  void ChangeActiveCount(int change);
  /// Traps in the air count too, since they are about to stand.
  bool HasRoomForTrap() const;
  /// Sets a trap of the thrown kind where its throwable has landed, and reports it.
  void TrapSpawn(std::string_view thrownName, Vec3 offsett);
  /// Replaces the kind's throwable with a new one in hand.
  void RenewThrowable(TrapSupply& supply);

  void Start() override;
  void Update() override;
};

}  // namespace wyldra
