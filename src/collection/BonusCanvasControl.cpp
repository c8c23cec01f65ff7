/*
 * Fills and shows the one bonus popup for several sources. Level-up, transfer, trap, battle and
 * referral bonuses open at once, while feeding and play bonuses first go into BonusCourier's kept
 * list and wait for their turn in ShowUnseen. Closing the popup empties its rows and asks for the
 * next kept bonus, which is how several waiting ones follow each other. popupIsOpen holds a kept
 * bonus back while another is on show.
 */
#include "collection/BonusCanvasControl.h"

#include "collection/PetsLevelUpRepository.h"
#include "collection/RewardRows.h"
#include "collection/care/PetTransferRepository.h"
#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/popups/PopupTurns.h"
#include "core/records/Vocabulary.h"
#include "platform/ui/Text.h"
#include "play/requests/FeedingRepository.h"
#include "play/requests/PlayPetRepository.h"
#include "startup/signin/BonusRefRepository.h"
#include "traps/requests/TrapClaimedRepository.h"

namespace wyldra {
namespace {

constexpr char kCongratulations[] = "CONGRATULATIONS!";
constexpr char kVictory[] = "VICTORY!";
constexpr char kDefeat[] = "DEFEAT";

}  // namespace

// Not in Start, which would hide the referral bonus that another component opens in its own Start.
void BonusCanvasControl::Awake() { Motion::Hide(popUpBonus); }

void BonusCanvasControl::Start() { StartRoutine(ShowKeptOnceThePlayerIsKnown()); }

Routine BonusCanvasControl::ShowKeptOnceThePlayerIsKnown() {
  co_await WaitUntil([] { return GamePlayerPrefs::getInstant().IsPlayerConfirmed(); });
  // Checked only after the wait; with nothing kept, no popup turn is asked for.
  if (BonusCourier::Find().unseen.Oldest()) ShowUnseen();
}

void BonusCanvasControl::OpenPopUpBonusLevelUp() {
  const LevelUpDto& levelUp = petsLevelUpRepository->reponses.data;
  ShowLocalized(title, localizeStringEvent, "BONUS PET LEVEL UP");
  Open(levelUp.bonus, Emblem::Level);
  levelPet->text = std::to_string(levelUp.currentLevel);
}

void BonusCanvasControl::OpenPopupBonusPetTranfer() {
  ShowLocalized(title, localizeStringEvent, "BONUS TRANSFER PET");
  Open(petTransferRepository->reponses.data.bonus);
}

void BonusCanvasControl::OpenPopupBonusPetHeightByFeeding() {
  ShowWhenFree(FeedingRepository::Instance->respone.data.bonus);
}

void BonusCanvasControl::OpenPopupBonusPetHeightByPlay() {
  ShowWhenFree(PlayPetRepository::Instance->reponses.data.bonus);
}

void BonusCanvasControl::OpenPopupBonusPetTraps() {
  const TrapClaimedDto& claim = TrapClaimedRepository::Instance->response.data;
  ShowPlain(title, localizeStringEvent, kCongratulations);
  Open(claim.bonus);
  // The crystals come beside the bonus in the claim, not inside it, so Open does not list them.
  AddRewardRow(itemBonusPrefab, contentCoin, claim.numberCrystal, kCrystal);
  popupIsOpen = true;
}

void BonusCanvasControl::OpenPopupBonusBattle(const BonusDto& reward, bool won) {
  ShowLocalized(title, localizeStringEvent, won ? kVictory : kDefeat);
  Open(reward);
  popupIsOpen = true;
}

void BonusCanvasControl::OpenPopUpBonusRefCode() {
  ShowPlain(title, localizeStringEvent, kCongratulations);
  Open(BonusRefRepository::reponse->data);
  popupIsOpen = true;
}

void BonusCanvasControl::ClosePopUpBonus() {
  // Cleared before ShowUnseen below, whose turn shows nothing while the flag is set.
  popupIsOpen = false;
  Motion::Close(popUpBonus);
  DestroyChildren(contentItem);
  DestroyChildren(contentCoin);
  if (BonusCourier::Find().unseen.Oldest()) ShowUnseen();
}

void BonusCanvasControl::Open(const BonusDto& bonus, Emblem emblem) {
  // Each of the three is set on every opening because the popup is reused: a gift opened after a
  // level-up must hide the level again.
  levelImage->SetActive(emblem == Emblem::Level);
  levelText->SetActive(emblem == Emblem::Level);
  gift->SetActive(emblem == Emblem::Gift);
  Motion::Open(popUpBonus);
  ShowItemsAndGold(bonus, itemBonusPrefab, contentItem, contentCoin);
  AddRewardRow(expBonus, contentCoin, bonus.experience);
}

void BonusCanvasControl::ShowWhenFree(const BonusDto& bonus) {
  // Kept before it is shown, so that it survives if the scene closes first. ShowUnseen takes the
  // oldest, which may be another bonus: if A is still waiting when B arrives, A shows first and B
  // follows when A is closed.
  BonusCourier::Find().unseen.Keep(bonus);
  ShowUnseen();
}

void BonusCanvasControl::ShowUnseen() {
  // The bonus is looked up inside the callback, not captured here, because the list may have
  // changed by the time the turn comes.
  PopupTurns::OpenWhenFree(*this, [this] {
    KeptPayments<BonusDto>& unseen = BonusCourier::Find().unseen;
    // An earlier turn has shown it, or a bonus is on show, whose closing brings the next.
    if (!unseen.Oldest() || popupIsOpen) return;
    // Not the title of whatever the popup showed before.
    ShowPlain(title, localizeStringEvent, kCongratulations);
    Open(*unseen.Oldest());
    popupIsOpen = true;
    // Comes after Open has read the bonus; marking it first would make Oldest give the next one
    // and leave this one unshown.
    unseen.SeenOldest();
  });
}

}  // namespace wyldra
