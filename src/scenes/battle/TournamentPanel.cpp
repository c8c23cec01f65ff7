/*
 * Builds the screen on which a tournament is chosen: a background, and a sliding panel with two
 * tournament cards and a chart of the elements. Tapping a card sets the battle type in its own
 * ButtonInformationController, selects the tournament, and closes the background and the hint.
 * BuildTeamPicker looks up those controllers, so this panel must be built first. Background and
 * panel are handed to BattleSceneManager, whose constants for the shown and parked positions also
 * place them here.
 */
#include "art/pets/Pets.h"
#include "core/helpers/Lookup.h"
#include "platform/ui/Layout.h"
#include "scenes/battle/Arena.h"
#include "scenes/kit/StillUnderFinger.h"
#include "startup/TransitionBetwenScenes.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kScreen{1080, 1920};
constexpr float kCardHeight = 550;
// Between the match's display and the sheets.
constexpr int kBackgroundSteps = -5, kPanelSteps = -3;

/// A whole screen, placed from the middle of the bottom edge as the scene manager slides it.
Box SlidingScreen(Vec2 position, float spareWidth = 0) {
  // Both anchors sit at the middle of the bottom edge and the pivot at the centre of the box, so
  // position is the offset of the centre from that edge. The size is fixed, not stretched: a
  // spareWidth of 40 gives 1120 by 1920, 20 more on each side.
  return {{0.5f, 0}, {0.5f, 0}, Vec2(0.5f), position, kScreen + Vec2(spareWidth, 0)};
}

void BuildBackground(const Arena& arena) {
  GameObject& background =
      Group(arena.canvas, "BackGround", SlidingScreen(BattleSceneManager::kPanelShown, 40));
  Image& picture = Paint(Lifted(background, Layer::Sheet, kBackgroundSteps),
                         art::RoadMapBackgrounds(art::Tournament::Speed).front());
  picture.blocksTouches = picture.opaque = true;
  arena.panels.backGround = background;
  HoldStillUnderFingerWhileSliding(background, BattleSceneManager::kPanelShown);
  arena.panels.coverBackground = Spinner(background, Square(160));
}

Button& TournamentCard(const Arena& arena, GameObject& column, const TournamentLook& look,
                       const char* blurbKey, const char* leftPet, const char* rightPet) {
  Button& button = PlainButton(column, "SelectTournament", look.tone, High(kCardHeight));
  button.pressedLook.scale = 0.97f;
  GameObject& card = button.Object();
  Caption(card, look.titleKey, TopBand(110, 20, kMargin), {76, kWhite, 6, LipOf(look.tone)});

  GameObject& stage = Group(card, "Stage", TopBand(280, 120));
  Rays(stage, Square(320));
  Icon(stage, look.icon, Square(170));
  kit::Portrait(stage, At(Alignment::Left, {300, 300}, {70, 0})).sprite =
      FindNamed(art::PetPortraits(), leftPet);
  kit::Portrait(stage, At(Alignment::Right, {300, 300}, {70, 0})).sprite =
      FindNamed(art::PetPortraits(), rightPet);
  Caption(Tile(card, BottomBand(112, 36, 28), kCream).Object(), blurbKey, Fill(20, 4, 20, 4),
          kBody.Sized(38));

  ButtonInformationController& information = card.Add<ButtonInformationController>();
  information.currentTournamentName = look.name;
  // The battle type is set in a step added before SelectTournament. The lambda keeps a reference
  // to look, so callers must pass one that outlives the button, not a temporary.
  button.onClick.Add(information, [&information, &look] { information.SetTypeBattle(look.typeBattle); });
  button.onClick.Add(information, &ButtonInformationController::SelectTournament);
  button.onClick.Add(arena.panels, &BattleSceneManager::CloseSceneBackGround);
  button.onClick.Add(arena.tutorial, &TutorialBattle::CloseTutChooseBattleType);
  return button;
}

void BuildElementChart(GameObject& column) {
  GameObject& card = Card(column, High(250));
  Caption(card, "Each element hits the next one harder", TopBand(80, 18, kMargin), kBody.Sized(40));
  GameObject& row = Row(card, BottomBand(100, 44), 4);
  // Declaring element as std::string is what lets "element-" + element join the two; with plain
  // literals the sum would not compile.
  for (const std::string element : {"Water", "Fire", "Metal", "Wood", "Earth"}) {
    Icon(row, "element-" + element, Square(100));
    Icon(row, "next", Square(56)).color = kSoftInk;
  }
  // Water is repeated to close the circle, as the last arrow leads from Earth back to it. The row
  // takes 6 * 100 + 5 * 56 + 10 * 4 = 920.
  Icon(row, "element-Water", Square(100));
}

}  // namespace

void BuildTournamentPanel(const Arena& arena) {
  BuildBackground(arena);
  GameObject& panel =
      Group(arena.canvas, "ChooseBattlePanel", SlidingScreen(BattleSceneManager::kPanelParked));
  arena.panels.chooseBattlePanel = Lifted(panel, Layer::Sheet, kPanelSteps);
  HoldStillUnderFingerWhileSliding(panel, BattleSceneManager::kPanelShown);
  GameObject& page = SafeGroup(panel, "Page");
  IconButton(page, "GoToLoadingScene", "back", Tone::Red,
             At(Alignment::TopLeft, Vec2(kTouch + 8), Vec2(kMargin)))
      .onClick.Add(arena.transition, &TransitionBetwenScenes::GoToLoadingScene);
  // Ribbon returns its text, so the parent is stored to let the manager handle more than the words
  // alone.
  arena.panels.tournamentText =
      Ribbon(page, "Tournaments", At(Alignment::Top, {640, 144}, {0, 24})).Object().Parent();

  GameObject& column = Column(page, Fill(48, 200, 48, kMargin), 28);
  column.Get<Layout>()->alignment = Alignment::Bottom;
  Button& power = TournamentCard(arena, column, kPowerLook, "Fight with power shots and shields",
                                 "Bear_Epic_Earth", "Dragon_Legendary_Wood");
  TournamentCard(arena, column, kSpeedLook, "Just quick feet and quick shots", "Cat_Rare_Metal",
                 "Fox_Epic_Fire");
  BuildElementChart(column);
  arena.tutorial.tutChooseBattleType = PointAt(power.Object(), "TutChooseBattleType", "Choose a tournament");
}

}  // namespace wyldra::scenes
