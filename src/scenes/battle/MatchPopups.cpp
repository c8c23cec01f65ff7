/*
 * Builds the popups around a battle: the "Get ready!" popup, the question before giving up, the
 * level-up notice, and the victory and defeat popups. The builders create objects on the canvas,
 * wire their buttons to the scene's controllers and store references in those controllers, so that
 * they can reach the popups once the battle runs. BuildMatchPopups sets the order: the notice
 * comes before the two result popups because their exit buttons also close it. Both results share
 * one builder, and a ResultPlan carries their differences.
 */
#include "art/effects/Effects.h"
#include "battle/panels/StartingBattleControl.h"
#include "collection/TutorialPetLevelUp.h"
#include "scenes/battle/Arena.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

Text& NamePlate(GameObject& body, Tone tone) {
  Text& name = Ribbon(body, "", High(140), tone);
  name.shrinkFirst = true;
  return name;
}

void BuildStartingPopup(const Arena& arena) {
  const Popup popup = MakePopup(arena.canvas, "BattleStarting", "Get ready!", Layer::TopPopup);
  popup.OpenByShowing();
  StartingBattleControl& names = popup.frame.Add<StartingBattleControl>();
  names.userName = NamePlate(popup.body, Tone::Blue);
  Pulse(popup.Prize("swords", 320).Object());
  names.competitorName = NamePlate(popup.body, Tone::Red);
  arena.panels.battleStarting = popup.frame;
  arena.creation.startingBattleControl = names;
}

void BuildQuitPopup(const Arena& arena) {
  const Popup popup = MakePopup(arena.canvas, "PopupConfirmOutGame", "Give up?");
  arena.panels.popupConfirmOutGame = popup.frame;
  popup.Message("Leaving now counts as a defeat.");
  GameObject& buttons = EvenRow(popup.body, High(kButtonBox.size.y));
  TextButton(buttons, "ClosePopupConfirmOutGame", "Fight on", Tone::Green)
      .onClick.Add(arena.panels, &BattleSceneManager::ClosePopupConfirmOutGame);
  Button& quit = TextButton(buttons, "QuitBattle", "Leave", Tone::Red);
  quit.onClick.Add(arena.panels, &BattleSceneManager::ClosePopupConfirmOutGame);
  quit.onClick.Add(arena.tutorial, &TutorialBattle::CloseAllTut);
  quit.onClick.Add(arena.display, &BattlingUIControl::QuitBattle);

  Button& leave = TextButton(arena.hud, "CloseItemRewardPanel", "Leave", Tone::Red, kButtonBox, "back");
  leave.onClick.Add(arena.tutorial, &TutorialBattle::CloseAllTut);
  leave.onClick.Add(arena.panels, &BattleSceneManager::CloseItemRewardPanel);
  arena.panels.buttonLeave = Lifted(leave.Object(), Layer::Hud, 2);
  arena.panels.buttonLeave->SetActive(false);
}

TutorialPetLevelUp& BuildLevelUpNotice(const Arena& arena) {
  TutorialPetLevelUp& tutorial = arena.gameManager.Add<TutorialPetLevelUp>();
  GameObject& notice = Notice(arena.canvas, "CloseNotiPetLevelUp", "experience",
                              "Battles give your pets experience. Level them up to make them stronger!",
                              BottomBand(190, 120, 80));
  // The whole notice is the button, so a tap anywhere on it closes it. The component itself sits
  // on the game manager, not on the notice.
  MakeButton(Lifted(notice, Layer::Notice)).onClick.Add(tutorial, &TutorialPetLevelUp::CloseNotiPetLevelUp);
  tutorial.tutNotificationAffterBattle = notice;
  arena.result.tutorialPetLevelUp = tutorial;
  return tutorial;
}

// Filled by position in BuildMatchPopups, so the order of the fields matters: swapping two of the
// strings, or two of the references, still compiles. "PopupVictory" becomes the object's name and
// "VICTORY!" its title.
struct ResultPlan {
  const char *name, *titleKey, *messageKey, *icon, *closeName;
  Tone tone;
  void (BattleSceneManager::*close)();
  // These refer to fields of BattleSceneManager, so assigning through them stores the object
  // there, even though the plan is const and gone after the call.
  Ref<GameObject>&popup, &timeUpText, &exitButton;
};

/// Tells when its object is shown.
class OnShown : public Component {
 public:
  Event<> shown;

  void OnEnable() override { shown.Raise(); }
};

void LetOffFireworks() {
  // So that they burst above the popup.
  constexpr Vec3 kPlaces[] = {{-1.6f, 3.4f, 13}, {1.6f, 3.4f, 13}};
  for (const Vec3 place : kPlaces) Instantiate(art::EffectTemplate(art::Effect::Fireworks), place);
}

void BuildResultPopup(const Arena& arena, TutorialPetLevelUp& levelUp, const ResultPlan& plan) {
  BattleSceneManager& panels = arena.panels;
  const Popup popup = MakePopup(arena.canvas, plan.name, plan.titleKey, Layer::Popup, plan.tone);
  popup.OpenByShowing();
  plan.popup = popup.frame;
  Event<>& shown = popup.frame.Add<OnShown>().shown;
  shown.Add(arena.tutorial, &TutorialBattle::CloseAllTut);
  shown.Add(panels, &BattleSceneManager::ClosePopupConfirmOutGame);

  GameObject& prize = Pulse(popup.Prize(plan.icon).Object(), 0.04f);
  plan.timeUpText = Pill(*prize.Parent(), At(Alignment::Bottom, {440, 80}, {0, -16}), kInk).Object();
  Caption(plan.timeUpText, "Time is up!", Fill(24, 0, 24, 0), kLight);
  // Zero scale hides the pill while it stays active, so showing it means raising the scale, not
  // activating it.
  plan.timeUpText->localScale = Vec3(0);
  popup.Message(plan.messageKey, 120);

  Button& exit = popup.Action(plan.closeName, "Continue");
  plan.exitButton = exit.Object();
  // The popup's own closing step is added first and the road map last. Both hiding steps are added
  // for either result; a defeat gets ClosePopupDefeat, HideTimeUpWon, HideTimeUpLost, OpenRoadMap.
  // All four need the same method type, or the braced list does not compile.
  for (const auto step : {plan.close, &BattleSceneManager::HideTimeUpWon, &BattleSceneManager::HideTimeUpLost,
                          &BattleSceneManager::OpenRoadMap}) {
    exit.onClick.Add(panels, step);
  }
  exit.onClick.Add(levelUp, &TutorialPetLevelUp::CloseNotiPetLevelUp);
}

}  // namespace

void BuildMatchPopups(const Arena& arena) {
  BuildStartingPopup(arena);
  BuildQuitPopup(arena);
  TutorialPetLevelUp& levelUp = BuildLevelUpNotice(arena);
  BattleSceneManager& panels = arena.panels;
  BuildResultPopup(arena, levelUp,
                   {"PopupVictory", "VICTORY!", "Your team won the battle!", "trophy", "ClosePopupVictory",
                    Tone::Orange, &BattleSceneManager::ClosePopupVictory, panels.popupVictory,
                    panels.textTimeUpWon, panels.buttonExitWin});
  // BuildResultPopup has just set popupVictory and added OnShown to it, so this line must follow
  // that call. The defeat popup gets no fireworks.
  panels.popupVictory->Get<OnShown>()->shown.Add(LetOffFireworks);
  BuildResultPopup(arena, levelUp,
                   {"PopupDefeated", "DEFEAT", "Train your pets and try again!", "flag", "ClosePopupDefeat",
                    Tone::Blue, &BattleSceneManager::ClosePopupDefeat, panels.popupDefeated,
                    panels.textTimeUpLost, panels.buttonExitLost});
}

}  // namespace wyldra::scenes
