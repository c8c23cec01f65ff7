#pragma once

#include "art/Icons.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/panels/ButtonInformationController.h"
#include "battle/panels/TutorialBattle.h"
#include "battle/requests/CreateBattleRepository.h"
#include "battle/requests/SaveResultBattleRepository.h"
#include "scenes/common/SceneFrame.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

/// The battle scene's frame and managers, which its panels wire themselves to.
struct Arena : PlayerScene {
  BattleManager& match;
  BattleController& userSide;
  AIBattleController& computerSide;
  BattleSceneManager& panels;
  TutorialBattle& tutorial;
  CreateBattleRepository& creation;
  SaveResultBattleRepository& result;
  /// On "Battling", which holds all that is on screen during a match.
  BattlingUIControl& display;
};

/// How a tournament is presented.
struct TournamentLook {
  const char* name;
  const char* typeBattle;
  const char* titleKey;
  const char* icon;
  kit::Tone tone;
  art::Tournament scenery;
};
inline constexpr TournamentLook kPowerLook{kPowerTournament, kBattlePower,   "Power Battle",
                                           "power",          kit::Tone::Red, art::Tournament::Power};
inline constexpr TournamentLook kSpeedLook{kSpeedTournament, kBattleSpeed,    "Speed Battle",
                                           "speed",          kit::Tone::Blue, art::Tournament::Speed};

// Each is in the file of its name.
void BuildMatchHud(const Arena& arena);
void BuildPetButtons(const Arena& arena);
void BuildTournamentPanel(const Arena& arena);
void BuildTeamPicker(const Arena& arena);
void BuildMatchPopups(const Arena& arena);
void BuildRoadMaps(const Arena& arena);
void BuildRewardPopup(const Arena& arena);

}  // namespace wyldra::scenes
