/*
 * Assembles the two popups that announce a reward: one for a bonus, one for a player level-up.
 * Both take the same course: the popup is made, sound and confetti are hooked to its opening, the
 * component goes on the frame, and its fields are then pointed at the prize, the row template and
 * two shelves. The collect button is bound last, to the component's own close method.
 */
#include "scenes/common/RewardPopups.h"

#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kEmblemHeight = 420;

/// A word above a large number, to lie on a star.
Text& LevelNumber(GameObject& parent) {
  // The word sits 36 above the middle and the number 38 below it. Only the number is returned,
  // since the word stays fixed.
  Caption(parent, "Level", At(Alignment::Center, {300, 50}, {0, 36}), kOutlined.Sized(38));
  return Label(parent, At(Alignment::Center, {300, 120}, {0, -38}), {96, kWhite, 7});
}

}  // namespace

BonusCanvasControl& BuildBonusPopup(GameObject& canvas, std::string name) {
  const Popup popup = MakePopup(canvas, std::move(name), "CONGRATULATIONS!", Layer::TopPopup);
  ChimeWhenOpened(popup.frame, art::Sfx::Reward);
  ConfettiWhenOpened(popup.frame);
  BonusCanvasControl& bonus = popup.frame.Add<BonusCanvasControl>();
  bonus.popUpBonus = popup.frame;
  bonus.title = popup.title;
  bonus.localizeStringEvent = BindingOf(popup.title);

  bonus.gift = Pulse(popup.Prize("gift", kEmblemHeight).Object());
  // The star joins the gift's own parent, so that either can be hidden without the other. Its side
  // is 420 * 0.9 = 378.
  GameObject& stage = *bonus.gift->Parent();
  bonus.levelImage = Pulse(Icon(stage, "star", Square(kEmblemHeight * 0.9f)).Object());
  // This group holds the word and the number together, while levelPet is the number alone.
  bonus.levelText = Group(stage, "LevelText");
  bonus.levelPet = LevelNumber(bonus.levelText);

  bonus.itemBonusPrefab = BonusRow();
  bonus.expBonus = BonusRow("experience");
  bonus.contentItem = RewardShelf(popup.body);
  bonus.contentCoin = RewardShelf(popup.body);
  // The hub looks this button up by name under the frame, so a rename must be made there too.
  popup.Action("ClosePopUpBonus", "Collect").onClick.Add(bonus, &BonusCanvasControl::ClosePopUpBonus);
  return bonus;
}

UserLevelUpPopup& BuildUserLevelUpPopup(GameObject& canvas) {
  const Popup popup =
      MakePopup(canvas, "UserLevelUpPopUp", "You levelled up!", Layer::TopPopup, Tone::Orange);
  ChimeWhenOpened(popup.frame, art::Sfx::Congratulation);
  ConfettiWhenOpened(popup.frame);
  UserLevelUpPopup& levelUp = popup.frame.Add<UserLevelUpPopup>();
  levelUp.userLvUpPopup = popup.frame;
  levelUp.userLevel = LevelNumber(Pulse(popup.Prize("star", kEmblemHeight).Object()));
  levelUp.itemBonus = BonusRow();
  levelUp.contentItem = RewardShelf(popup.body);
  levelUp.contentCoin = RewardShelf(popup.body);
  popup.Action("CloseUserLvUpPopup", "Collect").onClick.Add(levelUp, &UserLevelUpPopup::CloseUserLvUpPopup);
  return levelUp;
}

}  // namespace wyldra::scenes
