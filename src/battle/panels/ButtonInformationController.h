#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

/// The tournaments, as the server knows them.
inline constexpr char kPowerTournament[] = "PowerBattle";
inline constexpr char kSpeedTournament[] = "SpeedBattle";

/// A tournament's button.
class ButtonInformationController : public Component {
 public:
  std::string currentTournamentName;
  /// Shown for the power tournament, and for the speed tournament.
  Ref<GameObject> battleObject, speedObject;

  /// Goes on to the team.
  void SelectTournament();
  void SetTypeBattle(const std::string& battleType);
};

}  // namespace wyldra
