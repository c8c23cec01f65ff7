#pragma once

#include <string>
#include <vector>

#include "battle/panels/RoadMap.h"
#include "platform/scene/Component.h"

namespace wyldra {

class AudioSource;
class LocalizedText;
class PetStorageManager;

/// The panels around a match: the tournaments, the team, the opponent, the result, the road maps and the
/// reward.
class BattleSceneManager : public Component {
 public:
  /// Anchored positions of the tournament panel, from the middle of the screen's bottom edge.
  static constexpr Vec2 kPanelShown{0, 960};
  static constexpr Vec2 kPanelParked{17, -1738};

  Ref<GameObject> coverBackground, backGround, chooseBattlePanel, tournamentText, petStoragePanel;
  Ref<GameObject> battleStarting, popupConfirmOutGame, notificationShare;
  Ref<GameObject> popupVictory, buttonExitWin, textTimeUpWon;
  Ref<GameObject> popupDefeated, buttonExitLost, textTimeUpLost;
  /// The way out of a match whose result got no answer.
  Ref<GameObject> buttonLeave;
  RoadMap roadMapSpeed, roadMapPower;
  /// The marker of the last point won.
  Template shinyButton;
  Ref<GameObject> itemRewardsPanel, ExpRewardHolder, itemRewardHolder;
  Template itemReward;
  Ref<Text> titleReward;
  Ref<LocalizedText> localizeEvent;
  Ref<AudioSource> audioSourcePopup;

  std::string selectedTournamentName;
  /// The owned pets picked for the team, in order.
  std::vector<int> petHolderId;

  void OpenChooseBattlePanel();
  /// Also opens the pet storage, to pick the team.
  void CloseChooseBattlePanel();
  void ClosePetStorage();
  void OpenSceneBackGround();
  void CloseSceneBackGround();
  void CloseBackGround() { backGround->SetActive(false); }
  void OpenBattleStarting() { battleStarting->SetActive(true); }
  void CloseBattleStarting() { battleStarting->SetActive(false); }
  void OpenPopupConfirmOutGame();
  void ClosePopupConfirmOutGame();

  void OpenPopupVictory();
  void ClosePopupVictory();
  void OpenPopupDefeated();
  void ClosePopupDefeat();
  void ShowTimeUpWon();
  void ShowTimeUpLost();
  void HideTimeUpWon();
  void HideTimeUpLost();
  void ShowButtonLeave() { buttonLeave->SetActive(true); }
  void HideButtonLeave() { buttonLeave->SetActive(false); }

  /// The road map of the match's kind, now and then with the share notice.
  void OpenRoadMap();
  void OpenRoadMapOfMatch();
  void OpenRoadMapSpeedPanel();
  void OpenRoadMapPowerPanel();
  void CloseRoadMapSpeedPanel();
  void CloseRoadMapPowerPanel();
  void ShowNotificationShare() { notificationShare->SetActive(true); }
  void CloseNotificationShare() { notificationShare->SetActive(false); }

  /// `title` is a key of the table "BattleScene".
  void OpenItemRewardPanel(const std::string& title);
  /// Closes all that follows a match, and goes back to the tournaments.
  void CloseItemRewardPanel();
  void JustCloseItemReward();
  void AudioPopup();

  void Start() override;

 private:
  void CanExitVictory() { buttonExitWin->SetActive(true); }
  void CanExitDefeated() { buttonExitLost->SetActive(true); }
  void OpenMap(const RoadMap& map, std::optional<int> wins);
  void CloseMap(const RoadMap& map, std::optional<int> wins);

  Ref<PetStorageManager> petStorageManager;
};

}  // namespace wyldra
