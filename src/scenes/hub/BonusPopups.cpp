/*
 * Puts the bonus and level-up popups on the hub's canvas and connects them to the components that
 * use them. Each collect button gets a second handler here, besides the one that closes its popup.
 */
#include "scenes/common/RewardPopups.h"
#include "scenes/hub/CollectionPanels.h"
#include "startup/report/UserLevelUpRepository.h"
#include "startup/signin/BonusRefChecking.h"
#include "startup/signin/BonusRefNotPaidNotice.h"
#include "startup/signin/BonusRefShowPopup.h"

namespace wyldra::scenes {

void BuildBonusPopups(Hub& hub) {
  hub.bonus = BuildBonusPopup(hub.canvas);
  // Works because the component sits on the popup's frame, with the button somewhere below it.
  hub.collectBonus = hub.bonus->Object().FindChild("ClosePopUpBonus")->Get<Button>();
  hub.gameManager.Add<BonusRefShowPopup>().bonusCanvasControl = hub.bonus;
  hub.gameManager.Add<BonusRefNotPaidNotice>().claimStatusPopup = hub.message;
  hub.collectBonus->onClick.Add([] {
    // Looked up at each press; if there is no such component, the press only closes the popup.
    if (const auto referral = FindByType<BonusRefChecking>()) referral->RefCodeReset(false);
  });
  UserLevelUpPopup& levelUp = BuildUserLevelUpPopup(hub.canvas);
  hub.AddRepository<UserLevelUpRepository>().userLevelUpPopup = levelUp;
  levelUp.Object().FindChild("CloseUserLvUpPopup")->Get<Button>()->onClick.Add([] {
    UserLevelUpCourier::Find().Collected();
  });
}

}  // namespace wyldra::scenes
