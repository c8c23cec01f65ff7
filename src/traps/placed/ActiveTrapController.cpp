/*
 * Takes one placed trap from its countdown to its removal. SetInfo fixes the end time, and a tick
 * each second redraws the labels and icons. TrapClaimed leads either straight to a claim or to the
 * offer to pay with diamonds. Claim treats the trap as collected before the server has answered;
 * UndoClaim takes that back, and Withdraw removes the trap altogether.
 */
#include "traps/placed/ActiveTrapController.h"

#include "core/helpers/Labels.h"
#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/physics/Collider.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Text.h"
#include "traps/TrapSceneController.h"
#include "traps/WasTapped.h"
#include "traps/placed/PlaceTrapUIManager.h"
#include "traps/requests/TrapClaimedRepository.h"

namespace wyldra {

namespace {

constexpr float kTickSeconds = 1;

std::chrono::seconds DurationOf(const LogTrap& record) {
  // A record with a positive id brings its own duration. Otherwise the kind's local one applies:
  // "FlashTrap" gives 300 seconds, and an unknown type falls back to the first kind's four hours.
  if (record.id > 0) return std::chrono::seconds(record.duration);
  const TrapKind* kind = FindTrapKind(&TrapKind::trapType, record.trapType);
  return (kind ? *kind : kTrapKinds.front()).localDuration;
}

}  // namespace

void ActiveTrapController::Awake() {
  InvokeRepeating(&ActiveTrapController::ShowTimeRemain, 0, kTickSeconds);
}

void ActiveTrapController::Start() {
  trapSceneController = FindByType<TrapSceneController>();
  placeTrapUI = FindByType<PlaceTrapUIManager>();
  claimStatusPopup = FindByType<ClaimStatusPopup>();
  ShowTimeRemain();
}

void ActiveTrapController::Update() {
  if (!WasTapped(Object())) return;
  // Set before the event is raised, so its handlers already find the touch marked.
  trapSceneController->isTouchOnTrap = true;
  tapEvent.Raise();
}

void ActiveTrapController::SetInfo(const LogTrap& record) {
  trapInfo = record;
  const DateTime createDateTrap = trapInfo.GetCreatedDate().value_or(DateTime());
  endDateTime = createDateTrap + DurationOf(trapInfo);
}

void ActiveTrapController::ShowTimeRemain() {
  const double secondsLeft = SecondsBetween(Clock::UtcNow(), endDateTime);
  // Exactly 0 seconds left still counts as running; the trap is ready at the first tick after
  // that.
  hasTimed = secondsLeft < 0;
  durationText->text = CountdownText(secondsLeft);
  durationText->Object().SetActive(!hasTimed);
  NotifyText->SetActive(hasTimed);
  NotifyIcon->SetActive(!hasTimed && !isClaimed);
  LoadingIcon->SetActive(isClaimed);
}

void ActiveTrapController::TrapClaimed() {
  // Further taps are shut out from here on, until AllowTaps turns the collider on again for an
  // unclaimed trap.
  Object().Get<BoxCollider>()->SetEnabled(false);
  // Both popups are found by type rather than owned by a trap, so they must be told which one they
  // now speak for.
  placeTrapUI->activeTrapController = this;
  claimStatusPopup->activeTrapController = this;
  TrapActiveSource->PlayOneShot(trapActiveSound);
  if (hasTimed) {
    Claim(false);
  } else {
    placeTrapUI->OpenTimeCheckPopUp(trapInfo.numDiamondToClaimNow);
  }
}

void ActiveTrapController::TrapClaimByDiamond() {
  TrapActiveSource->PlayOneShot(trapActiveSound);
  const int price = trapInfo.numDiamondToClaimNow;
  // A price of 0 means that diamonds can't open this trap, not that it is free. Without this
  // branch it would pass the balance test below.
  if (price == 0) {
    claimStatusPopup->OpenLocalized(kCannotCollect);
  } else if (UserInforRepository::Instance->userInfor->diamond < price) {
    claimStatusPopup->OpenPopUp(kNotEnoughDiamond);
  } else {
    Claim(true);
  }
  placeTrapUI->CloseTimeCheckPopUp();
}

void ActiveTrapController::Claim(bool byDiamond) {
  // ShowTimeRemain picks the loading icon by this flag, so it is set first.
  isClaimed = true;
  placeTrapUI->OpenDummyPopUp();
  ShowTimeRemain();
  trapSceneController->ChangeActiveCount(-1);
  // The delay leaves time for UndoClaim to cancel the removal.
  Invoke(&ActiveTrapController::Vanish, kLingerSeconds);
  // The repository runs it, since the reply may come when this trap is gone.
  TrapClaimedRepository& claims = TrapClaimedRepository::Instance;
  claims.StartRoutine(claims.ClaimedTrap(trapInfo.id, byDiamond));
}

// Expects a preceding Claim, since it raises the count without looking at the flag. The collider
// stays as it was; AllowTaps can enable it once isClaimed is false.
void ActiveTrapController::UndoClaim() {
  CancelInvoke(&ActiveTrapController::Vanish);
  isClaimed = false;
  ShowTimeRemain();
  trapSceneController->ChangeActiveCount(+1);
}

void ActiveTrapController::Withdraw() {
  // Claim has already taken a claimed trap out of the count, so lowering it again would count the
  // trap out twice.
  if (!isClaimed) trapSceneController->ChangeActiveCount(-1);
  isClaimed = true;
  CancelInvoke(&ActiveTrapController::Vanish);
  // The player may be looking at the offer to open this very trap.
  if (placeTrapUI->activeTrapController == this) placeTrapUI->CloseTimeCheckPopUp();
  Vanish();
}

void ActiveTrapController::Vanish() { Destroy(Object()); }

void ActiveTrapController::AllowTaps() { Object().Get<BoxCollider>()->SetEnabled(!isClaimed); }

}  // namespace wyldra
