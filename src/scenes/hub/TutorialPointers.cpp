#include "collection/MainTutorial.h"
#include "scenes/hub/CollectionPanels.h"

namespace wyldra::scenes {

using namespace kit;

void BuildTutorialPointers(Hub& hub) {
  MainTutorial& tutorial = hub.gameManager.Add<MainTutorial>();
  const auto pointer = [&](Button& button, const char* name, const char* key, auto close) -> GameObject& {
    button.onClick.Add(tutorial, close);
    const bool isOnTheLeft = &button == hub.catching.Get() || &button == hub.play.Get();
    const bool isInACorner = &button == hub.catching.Get() || &button == hub.battle.Get();
    // The bubble takes what room there is between the hand and the far edge of the screen.
    return PointAtLow(button.Object(), name, key, isOnTheLeft ? Alignment::Right : Alignment::Left,
                      isInACorner ? 830 : 574);
  };
  tutorial.clickPetCap = pointer(hub.catching, "clickPetCap", "Go for a walk and catch a wild pet!",
                                 &MainTutorial::CloseClickPetCap);
  tutorial.clickPlayWithPet = pointer(hub.play, "clickPlayWithPet", "Feed your pet and play together!",
                                      &MainTutorial::ClosePlayWithPet);
  tutorial.clickTrap =
      pointer(hub.traps, "clickTrap", "Set a trap for pets and crystals!", &MainTutorial::CloseClickTrap);
  tutorial.clickBattle = pointer(hub.battle, "clickBattle", "Your pets are ready for their first battle!",
                                 &MainTutorial::CloseClickBattle);

  // The flags change only in other scenes, but the player's level can rise during a visit.
  constexpr float kLevelCheckSeconds = 0.5f;
  tutorial.Invoke(&MainTutorial::OpenClickPlayWithPet, 0);
  tutorial.Invoke(&MainTutorial::OpenClickTrap, 0);
  tutorial.InvokeRepeating(&MainTutorial::OpenClickBattle, 0, kLevelCheckSeconds);
  hub.battle->onClick.Add(tutorial, [&tutorial] { tutorial.CancelInvoke(&MainTutorial::OpenClickBattle); });
}

}  // namespace wyldra::scenes
