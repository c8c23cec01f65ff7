/*
 * Builds the reward popup of the battle and gives BattleSceneManager its title, its two shelves
 * and the template for a reward row, so that the manager can fill it later. The builder adds no
 * rewards itself.
 */
#include "scenes/battle/Arena.h"
#include "scenes/common/Templates.h"

namespace wyldra::scenes {

using namespace kit;

void BuildRewardPopup(const Arena& arena) {
  BattleSceneManager& panels = arena.panels;
  const Popup popup = MakePopup(arena.canvas, "ItemRewardsPanel", "");
  panels.itemRewardsPanel = popup.frame;
  panels.titleReward = popup.title;
  panels.localizeEvent = BindingOf(popup.title);
  popup.CloseButton("JustCloseItemReward").onClick.Add(panels, &BattleSceneManager::JustCloseItemReward);
  popup.Prize("gift", 300);
  panels.ExpRewardHolder = RewardShelf(popup.body);
  panels.itemRewardHolder = RewardShelf(popup.body);
  panels.itemReward = ItemRewardRow();

  GameObject& buttons = EvenRow(popup.body, High(kButtonBox.size.y));
  Button& again = TextButton(buttons, "CreatNextBattle", "Play again", Tone::Orange);
  // Closing comes first, as for OK. NextBattle and CreatNextBattle are separate steps on the same
  // repository, added after it in this order.
  again.onClick.Add(panels, &BattleSceneManager::CloseItemRewardPanel);
  again.onClick.Add(arena.creation, &CreateBattleRepository::NextBattle);
  again.onClick.Add(arena.creation, &CreateBattleRepository::CreatNextBattle);
  TextButton(buttons, "CloseItemRewardPanel", "OK", Tone::Green)
      .onClick.Add(panels, &BattleSceneManager::CloseItemRewardPanel);
}

}  // namespace wyldra::scenes
