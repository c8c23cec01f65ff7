#pragma once

#include "core/Features.h"
#include "core/records/LogTrap.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Event.h"

namespace wyldra {

class ClaimStatusPopup;
class PlaceTrapUIManager;
class Text;
class TrapSceneController;

inline constexpr char kCannotCollect[] = "Can't collect traps right now!";

/// A placed trap. It counts down, and a tap claims it: for nothing once it is ready, for diamonds before.
class ActiveTrapController : public Component, public TappableTrap {
 public:
  /// How long a trap stays after it is claimed.
  static constexpr float kLingerSeconds = 2;

  Event<> tapEvent;
  LogTrap trapInfo;
  Ref<Text> durationText;
  /// The ready notice, the countdown's picture, and the sign of a claim under way.
  Ref<GameObject> NotifyText, NotifyIcon, LoadingIcon;
  /// The countdown is over.
  bool hasTimed = false;
  Ref<AudioSource> TrapActiveSource;
  AudioClipRef trapActiveSound;

  /// Restarts the countdown from the record. One without an id counts down its kind's usual time.
  void SetInfo(const LogTrap& record);
  void ShowTimeRemain();
  void TrapClaimed();
  void TrapClaimByDiamond();
  bool IsClaimed() const { return isClaimed; }
  /// The claim did not go through: the trap goes on standing.
  void UndoClaim();
  /// The server holds no such trap, so it leaves the field.
  void Withdraw();
  void AllowTaps() override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Claim(bool byDiamond);
  void Vanish();

  bool isClaimed = false;
  /// Long past for a trap without a record.
  DateTime endDateTime;
  Ref<TrapSceneController> trapSceneController;
  Ref<PlaceTrapUIManager> placeTrapUI;
  Ref<ClaimStatusPopup> claimStatusPopup;
};

}  // namespace wyldra
