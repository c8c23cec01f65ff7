/*
 * Fills the reward data that the bonus popup reads, opens it for a level-up, a transfer or a trap
 * claim, and compares the rows it builds. No server reply is needed, since the tests write
 * straight into the repositories' stored responses. The same popup object serves successive
 * openings, so rows left from an earlier one would show.
 */
#include "collection/BonusCanvasControl.h"
#include "collection/CollectionFixture.h"
#include "collection/PetsLevelUpRepository.h"
#include "collection/care/PetTransferRepository.h"
#include "core/popups/ButtonItemBonus.h"
#include "platform/ui/Image.h"
#include "traps/requests/TrapClaimedRepository.h"

namespace wyldra::test {

namespace {

using testing::ElementsAre;

class BonusPopupTest : public CollectionFixture {
 protected:
  std::vector<std::string> Rewards() {
    std::vector<std::string> rewards;
    // Item rows are read before coin rows, which fixes the order that the expected lists must
    // follow.
    for (const auto& shelf : {popup.contentItem, popup.contentCoin}) {
      for (const auto& row : RowsIn<ButtonItemBonus>(shelf)) {
        rewards.push_back(row->icon->sprite->name + " " + row->quanlity->text);
      }
    }
    return rewards;
  }

  // Found after the base constructor has signed in, because members are initialised after the base
  // class.
  BonusCanvasControl& popup = player.Find<BonusCanvasControl>();
};

TEST_F(BonusPopupTest, ASecondOpeningReplacesTheFirst) {
  LevelUpDto& levelUp = popup.petsLevelUpRepository->reponses.data;
  levelUp.currentLevel = 7;
  // The fraction is dropped, not rounded: 99.9 shows as +99.
  levelUp.bonus.gold = 99.9;
  levelUp.bonus.experience = 40;
  Items& apples = levelUp.bonus.itemList.emplace_back();
  apples.name = "Apple";
  apples.amount = 2;
  popup.OpenPopUpBonusLevelUp();
  EXPECT_THAT(Rewards(), ElementsAre("Apple +2", "Gold +99", "experience +40"));
  EXPECT_EQ(popup.levelPet->text, "7");

  popup.petTransferRepository->reponses.data.bonus.experience = 5;
  popup.OpenPopupBonusPetTranfer();
  EXPECT_THAT(Rewards(), ElementsAre("experience +5"));
  EXPECT_FALSE(popup.levelText->IsActive());

  player.Wait(0.5f);
  CollectBonus(player);
  // Children are read directly here, not through RowsIn, so rows that were hidden but kept would
  // fail too.
  EXPECT_THAT(popup.contentItem->Children(), ElementsAre());
  EXPECT_THAT(popup.contentCoin->Children(), ElementsAre());
}

TEST_F(BonusPopupTest, GoldBeyondAnIntegerStillGetsItsRow) {
  // Far above the largest 32-bit integer, so the row shows that limit instead of a wrapped number
  // or nothing.
  popup.petTransferRepository->reponses.data.bonus.gold = 1e12;
  popup.OpenPopupBonusPetTranfer();
  EXPECT_THAT(Rewards(), ElementsAre("Gold +2147483647"));
}

TEST_F(BonusPopupTest, ATrapsCrystalsComeLast) {
  TrapClaimedDto& claim = GameObject::Create("Traps").Add<TrapClaimedRepository>().response.data;
  claim.bonus.experience = 80;
  popup.OpenPopupBonusPetTraps();
  EXPECT_THAT(Rewards(), ElementsAre("experience +80"));
  EXPECT_TRUE(popup.popupIsOpen);
  popup.ClosePopUpBonus();
  EXPECT_FALSE(popup.popupIsOpen);

  // The experience stays at 80 from before, so this opening has both rows and shows their order.
  // Until now the crystal count was unset and gave no row.
  claim.numberCrystal = 3;
  popup.OpenPopupBonusPetTraps();
  EXPECT_THAT(Rewards(), ElementsAre("experience +80", "Crystal +3"));
}

}  // namespace

}  // namespace wyldra::test
