/*
 * Builds the main scene: the world, the hub's bars and buttons, and then the panels behind them.
 * BuildMainScene sets the order, and the Hub is handed from one builder to the next as their
 * shared state. The bars come before the panels because panel builders dereference buttons such as
 * hub.bag and hub.pets to add their click handlers. The four bottom buttons need no panel and are
 * wired here, straight to the scene transition.
 */
#include "battle/requests/UnsavedBattleResults.h"
#include "core/player/PetStorageRepository.h"
#include "scenes/common/Adverts.h"
#include "scenes/common/Sharing.h"
#include "scenes/common/Stage.h"
#include "scenes/hub/AccountPanels.h"
#include "scenes/hub/CollectionPanels.h"
#include "scenes/hub/Hub.h"
#include "scenes/hub/RewardPanels.h"
#include "scenes/hub/WebPagePanel.h"
#include "scenes/hub/shops/Shops.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kTopBarHeight = 170;
constexpr float kBottomBarHeight = 236;

Button& BuildLevelBadge(Hub& hub, GameObject& bar) {
  GameObject& badge = Group(bar, "OpenUserProfilePopUp", At(Alignment::Left, {470, 136}));
  // The plate is 410 wide at the right of a 470 wide badge, so it starts at 60, while the disc
  // covers 0 to 132. The name begins 86 into the plate, at 146, and so clears the disc by 14.
  // Widening the disc means moving the name and the experience bar too.
  GameObject& plate = Pill(badge, At(Alignment::Right, {410, 100})).Object();
  hub.player.userName = NameLabel(plate, Fill(86, 6, 24, 48), kLight.Sized(36).Left());
  hub.player.experienceBar = ProgressBar(plate, Fill(84, 56, 30, 14));
  GameObject& disc = Pill(badge, At(Alignment::Left, {132, 132}), kWhite).Object();
  // Leaves 7 of the white disc showing as a ring.
  Pill(disc, Fill(7), FaceOf(Tone::Violet));
  hub.player.mainLevel = Label(disc, Fill(12), kLight.Sized(62));
  return MakeButton(badge);
}

void BuildTopBar(Hub& hub) {
  GameObject& bar = Group(hub.hud, "TopBar", TopBand(kTopBarHeight, 8, 24));
  hub.profile = BuildLevelBadge(hub, bar);

  // The inset is the distance from the bar's right end: diamonds take 0 to 220 and gold starts at
  // 246, which leaves 26 between them. The label is appended to a list, so another counter can be
  // added for the same amount.
  const auto counter = [&](const char* icon, float width, float inset,
                           std::vector<Ref<Text>>& labels) -> Button& {
    GameObject& area = Group(bar, "OpenIAPcanvas", At(Alignment::Right, {width, kTouch}, {inset, 0}));
    labels.push_back(Counter(area, icon, Sized(width, 80)));
    return MakeButton(area);
  };
  hub.gold = counter("gold", 286, 246, hub.player.gold);
  hub.diamonds = counter("diamond", 220, 0, hub.player.diamond);
}

void BuildSideButtons(Hub& hub) {
  const auto side = [&](Alignment corner) -> GameObject& {
    // Both columns start at 170 + 14 = 184 from the top, so they move down with a taller top bar.
    return Column(hub.hud, At(corner, {kSideButtonSize.x, 960}, {8, kTopBarHeight + 14}), 6);
  };
  GameObject& left = side(Alignment::TopLeft);
  // In a slot, so that the others stay put while the calendar hides it.
  hub.daily = SideButton(Group(left, "DailySlot", High(kSideButtonSize.y)), "OpenDailyRewardsCanvas",
                         "calendar", "Daily");
  hub.awards = SideButton(left, "OpenAchievementCanvas", "star", "Awards");
  hub.giftCode = SideButton(left, "OpenGiftcodePopup", "gift", "Gift code");
  hub.leaderboard = SideButton(left, "OpenLeaderboardPopUp", "leaderboard", "Ranks");
  hub.share = SideButton(left, "DoShared", "camera", "Share");

  GameObject& right = side(Alignment::TopRight);
  hub.shop = SideButton(right, "OpenItemShopCanvas", "shop", "Shop");
  hub.pets = SideButton(right, "OpenPetStorageCanvas", "paw", "Pets");
  hub.bag = SideButton(right, "OpenInventoryCanvasInMain", "bag", "Bag");
  hub.settings = SideButton(right, "OpenSettingsCanvas", "settings", "Settings");
  hub.help = SideButton(right, "OpenWebviewPopup", "help", "Help");
}

void BuildBottomBar(Hub& hub) {
  // The bar below has its top edge at kBottomBarHeight + kMargin + 8, so this area starts one
  // kMargin above it.
  hub.petCardArea = Group(hub.hud, "PetCardArea", BottomBand(300, kBottomBarHeight + 2 * kMargin + 8, 60));

  GameObject& bar = EvenRow(hub.hud, BottomBand(kBottomBarHeight, kMargin + 8, kMargin));
  hub.catching = TileButton(bar, "GotoPetCaptureScene", "ring", "Catch", Tone::Green);
  hub.play = TileButton(bar, "GoToPlayWithPetsScene", "ball", "Play", Tone::Blue);
  hub.traps = TileButton(bar, "GoToPlacingTrapScene", "trap", "Traps", Tone::Orange);
  hub.battle = TileButton(bar, "GoToBattleScene", "bolt", "Battle", Tone::Red);

  hub.catching->onClick.Add(hub.transition, &TransitionBetwenScenes::GotoPetCaptureScene);
  hub.play->onClick.Add(hub.transition, &TransitionBetwenScenes::GoToPlayWithPetsScene);
  hub.traps->onClick.Add(hub.transition, &TransitionBetwenScenes::GoToPlacingTrapScene);
  hub.battle->onClick.Add(hub.transition, &TransitionBetwenScenes::GoToBattleScene);
}

}  // namespace

void BuildMainScene() {
  BuildWorld(art::Place::Stage);
  // First to start, because the requests after a run's first wait seconds for its token renewal.
  PetStorageRepository& pets = GameObject::Create("OwnedPets").Add<PetStorageRepository>();
  // This local ends with the function, so a handler that runs later must hold a Ref or a component
  // of its own, not a reference to hub.
  Hub hub{BuildPlayerScene()};
  // The storage was created before the player scene, so it can get its popup only now.
  pets.claimStatusPopup = hub.message;
  BuildTopBar(hub);
  BuildSideButtons(hub);
  BuildBottomBar(hub);

  // The collection
  BuildShowcase(hub);
  // hub.bonus and hub.collectBonus must be set before BuildPetPanels, which dereferences both.
  BuildBonusPopups(hub);
  BuildPetPanels(hub);
  BuildInventorySheet(hub);
  BuildLeaderboardSheet(hub);
  BuildTutorialPointers(hub);

  // Shops
  AddRewardedAdverts(hub);
  BuildItemShop(hub);
  BuildCoinShop(hub);
  AddWalletJingle(hub);

  // Rewards
  BuildDailyRewards(hub);
  BuildAchievements(hub);
  BuildGiftCode(hub);
  BuildEventPopup(hub);
  BuildReminders(hub);
  BindShareButton(hub, hub.share);

  // Account and settings
  BuildWebPagePanel(hub);
  BuildServerNotices(hub);
  // A battle's result that went unanswered is sent again, whether the player has just left the battle or
  // starts the game anew.
  hub.gameManager.Add<UnsavedResultRepository>().bonusPopup = hub.bonus;
  // The profile popup is an argument and is therefore complete before the settings sheet, which
  // links to it, is begun.
  BuildSettingsSheet(hub, BuildProfilePopup(hub));
}

}  // namespace wyldra::scenes
