/*
 * Builds the ranks sheet, a fixed card with a trophy and a line of text, and lets the hub's
 * leaderboard button, which must exist by then, open it.
 */
#include "collection/showcase/LeaderboardCanvasManager.h"
#include "scenes/hub/CollectionPanels.h"

namespace wyldra::scenes {

using namespace kit;

void BuildLeaderboardSheet(Hub& hub) {
  const Sheet sheet =
      MakeSheet(hub.canvas, "LeaderboardCanvas", "Ranks", "CloseLeaderboardPopUp", Parked::Below, Tone::Blue);
  GameObject& card = Card(sheet.body, At(Alignment::Center, {880, 760}, {0, 100}));
  GameObject& stage = Group(card, "Stage", TopBand(520, 40));
  // At 560 against the trophy's 360, the rays reach 100 beyond it on each side.
  Rays(stage, Square(560));
  Icon(stage, "trophy", Square(360));
  Caption(card, "There are no rankings yet.", BottomBand(150, 50, 50), kBody.Sized(52));

  LeaderboardCanvasManager& leaderboard = sheet.panel.Add<LeaderboardCanvasManager>();
  leaderboard.LeaderboardCanvas = sheet.panel;
  hub.leaderboard->onClick.Add(leaderboard, &LeaderboardCanvasManager::OpenLeaderboardPopUp);
  sheet.close.onClick.Add(leaderboard, &LeaderboardCanvasManager::CloseLeaderboardPopUp);
}

}  // namespace wyldra::scenes
