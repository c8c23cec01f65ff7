/*
 * Switches and slides the panels around a match, and fills the reward panel. Start resets the
 * scene and opens the tournaments after a short delay; leaving them opens the pet storage that
 * Start looked up. After a match a result popup, a road map and the reward panel can follow, and
 * CloseItemRewardPanel leads back to the tournaments. The numbers are not passed in: the road maps
 * read their totals from BattleSummaryRepository, and the reward comes from
 * SaveResultBattleRepository, whose reply must be stored before the reward panel opens.
 */
#include "battle/panels/BattleSceneManager.h"

#include "battle/match/BattleManager.h"
#include "battle/panels/AudioControl.h"
#include "battle/requests/BattleSummaryRepository.h"
#include "battle/requests/SaveResultBattleRepository.h"
#include "collection/PetStorageManager.h"
#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/helpers/Reseed.h"
#include "core/helpers/SpriteManager.h"
#include "core/popups/itemRewardController.h"
#include "platform/Log.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr float kFirstOpenSeconds = 0.2f;
constexpr float kReopenSeconds = 0.1f;
constexpr float kExitButtonSeconds = 2;
constexpr int kShareNoticePercent = 20;
constexpr Vec2 kBackGroundAside{17, 960};

// Pairs an amount in the reply with its icon. The pointer to member lets one loop in
// OpenItemRewardPanel read each field, so another amount needs only a row in the table below, and
// the rows appear in the table's order. The two kinds of experience share an icon; isForPets tells
// them apart.
struct MoneyReward {
  int SaveResultBattleDto::*amount;
  SpriteManager::MoneyIcon icon;
  bool isForPets = false;
};
constexpr MoneyReward kMoneyRewards[] = {
    {&SaveResultBattleDto::experience, SpriteManager::kExperienceIcon},
    {&SaveResultBattleDto::experienceForPet, SpriteManager::kExperienceIcon, true},
    {&SaveResultBattleDto::gold, SpriteManager::kGoldIcon},
    {&SaveResultBattleDto::diamond, SpriteManager::kDiamondIcon},
};

itemRewardController& AddRow(const Template& recipe, GameObject& holder, int amount) {
  itemRewardController& row = itemRewardController::Create(recipe, holder);
  row.itemRewardAmountText->text = std::to_string(amount);
  return row;
}

// Nothing until the first summary has come, which is not the same as zero wins: zero hides the
// road map's points, nothing leaves them untouched.
std::optional<int> Wins(int BattleSummary::*total) {
  const std::optional<BattleSummaryResponse>& response = BattleSummaryRepository::Instance->response;
  if (!response) return std::nullopt;
  return response->data.*total;
}

}  // namespace

void BattleSceneManager::Start() {
  tournamentText->SetActive(false);
  coverBackground->SetActive(true);
  // The cover stays up until this call takes it down, 0.2 seconds later.
  Invoke(&BattleSceneManager::OpenChooseBattlePanel, kFirstOpenSeconds);
  // CloseChooseBattlePanel and ClosePetStorage use this without a check, so neither may run before
  // Start.
  petStorageManager = FindByType<PetStorageManager>();
  Motion::Hide(itemRewardsPanel);
  Motion::Hide(popupConfirmOutGame);
  ClosePopupVictory();
  ClosePopupDefeat();
  CloseNotificationShare();
}

void BattleSceneManager::OpenChooseBattlePanel() {
  tournamentText->SetActive(true);
  Motion::SlideIn(chooseBattlePanel, kPanelShown);
  coverBackground->SetActive(false);
  AudioControl::instance->PlayBGAudio();
}

void BattleSceneManager::CloseChooseBattlePanel() {
  tournamentText->SetActive(false);
  Motion::SlideOut(chooseBattlePanel, kPanelParked);
  petStorageManager->OpenPetStorageCanvas();
}

void BattleSceneManager::ClosePetStorage() { petStorageManager->ClosePetStorageCanvas(); }

void BattleSceneManager::OpenSceneBackGround() {
  Motion::SlideIn(backGround, kPanelShown);
  coverBackground->SetActive(false);
}

void BattleSceneManager::CloseSceneBackGround() { Motion::SlideOut(backGround, kBackGroundAside); }

void BattleSceneManager::OpenPopupConfirmOutGame() { Motion::Open(popupConfirmOutGame); }

void BattleSceneManager::ClosePopupConfirmOutGame() { Motion::Close(popupConfirmOutGame); }

void BattleSceneManager::OpenPopupVictory() {
  popupVictory->SetActive(true);
  // The exit button follows 2 seconds after the popup.
  Invoke(&BattleSceneManager::CanExitVictory, kExitButtonSeconds);
}

// Hides the button along with the popup, so that the next victory again begins without it.
void BattleSceneManager::ClosePopupVictory() {
  popupVictory->SetActive(false);
  buttonExitWin->SetActive(false);
}

void BattleSceneManager::OpenPopupDefeated() {
  popupDefeated->SetActive(true);
  Invoke(&BattleSceneManager::CanExitDefeated, kExitButtonSeconds);
}

void BattleSceneManager::ClosePopupDefeat() {
  popupDefeated->SetActive(false);
  buttonExitLost->SetActive(false);
}

void BattleSceneManager::ShowTimeUpWon() { Tween::SetScale(textTimeUpWon, 1); }
void BattleSceneManager::ShowTimeUpLost() { Tween::SetScale(textTimeUpLost, 1); }
void BattleSceneManager::HideTimeUpWon() { Motion::Hide(textTimeUpWon); }
void BattleSceneManager::HideTimeUpLost() { Motion::Hide(textTimeUpLost); }

void BattleSceneManager::OpenRoadMap() {
  ReseedRandom();
  const int draw = Random::Between(0, 99);
  Log::Info("Share notice draw " + std::to_string(draw));
  // A draw of 19 shows the notice, 20 does not. CloseMap takes it down again, whichever map is
  // closed.
  if (draw < kShareNoticePercent) ShowNotificationShare();
  if (BattleManager::Instance->IsPowerBattle()) Log::Info("Open RoadMap");
  OpenRoadMapOfMatch();
}

// A match of neither kind opens no map.
void BattleSceneManager::OpenRoadMapOfMatch() {
  if (BattleManager::Instance->IsSpeedBattle()) OpenRoadMapSpeedPanel();
  if (BattleManager::Instance->IsPowerBattle()) OpenRoadMapPowerPanel();
}

void BattleSceneManager::OpenRoadMapSpeedPanel() {
  OpenMap(roadMapSpeed, Wins(&BattleSummary::totalSpeedBattleWin));
}

void BattleSceneManager::OpenRoadMapPowerPanel() {
  OpenMap(roadMapPower, Wins(&BattleSummary::totalPowerBattleWin));
}

void BattleSceneManager::CloseRoadMapSpeedPanel() {
  CloseMap(roadMapSpeed, Wins(&BattleSummary::totalSpeedBattleWin));
}

void BattleSceneManager::CloseRoadMapPowerPanel() {
  CloseMap(roadMapPower, Wins(&BattleSummary::totalPowerBattleWin));
}

void BattleSceneManager::OpenMap(const RoadMap& map, std::optional<int> wins) {
  tournamentText->SetActive(false);
  map.Open(wins, shinyButton);
}

void BattleSceneManager::CloseMap(const RoadMap& map, std::optional<int> wins) {
  CloseNotificationShare();
  tournamentText->SetActive(false);
  map.Close(wins, shinyButton);
}

void BattleSceneManager::OpenItemRewardPanel(const std::string& title) {
  tournamentText->SetActive(false);
  ShowLocalized(titleReward, localizeEvent, title, kBattleSceneTable);
  Motion::Open(itemRewardsPanel);

  const SaveResultBattleDto& reward = SaveResultBattleRepository::Instance->response.data;
  for (const auto& [amount, icon, isForPets] : kMoneyRewards) {
    // With 50 experience, 0 for pets, 120 gold and 0 diamonds, only two rows are added. The items
    // further down have no such test, and each gets a row.
    if (reward.*amount <= 0) continue;
    const itemRewardController& row = AddRow(itemReward, ExpRewardHolder, reward.*amount);
    SpriteManager::ShowMoney(row.itemRewardIcon, icon);
    row.imagePet->SetActive(isForPets);
  }
  for (const Items& item : reward.itemList) {
    SpriteManager::ShowItem(AddRow(itemReward, itemRewardHolder, item.amount).itemRewardIcon, item.name);
  }
}

void BattleSceneManager::JustCloseItemReward() {
  Motion::Close(itemRewardsPanel);
  // Opening the panel only adds rows, so these must go now, or the next reward would be listed
  // after them.
  DestroyChildren(itemRewardHolder);
  DestroyChildren(ExpRewardHolder);
}

// Closes both road maps, since it does not ask which kind of match was played.
// SaveResultBattleRepository also calls this for a match that was quit, without opening the reward
// panel first, so each step here must bear being run on something already closed.
void BattleSceneManager::CloseItemRewardPanel() {
  JustCloseItemReward();
  roadMapPower.panel->SetActive(true);
  CloseRoadMapSpeedPanel();
  CloseRoadMapPowerPanel();
  // A match that is left without its result popup must not pass these on to the next.
  buttonLeave->SetActive(false);
  HideTimeUpWon();
  HideTimeUpLost();
  backGround->SetActive(true);
  ClosePetStorage();
  petStoragePanel->SetActive(true);
  // Brings back the tournament text, which closing the maps has hidden, and the menu tune.
  Invoke(&BattleSceneManager::OpenChooseBattlePanel, kReopenSeconds);
}

void BattleSceneManager::AudioPopup() { audioSourcePopup->Play(); }

}  // namespace wyldra
