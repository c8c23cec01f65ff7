/*
 * Builds the sheet where diamonds are traded for gold and an advert can be watched, along with the
 * popups for success and for too small a balance. IAPManager holds the two entry templates and the
 * functions that dress them, and shares its list and tab markers with a DiamondGoldShowByType on
 * the same sheet. A tap on a tab therefore runs a method of both, in the order in which they were
 * hooked up. When the offers arrive late, RefillWhenLoaded raises the open tab's click, which runs
 * the same pair again.
 */
#include "art/items/Items.h"
#include "art/pets/Pets.h"
#include "core/helpers/Lookup.h"
#include "core/player/GlobalControl.h"
#include "platform/ui/GridLayout.h"
#include "scenes/common/Sound.h"
#include "scenes/hub/shops/Shops.h"
#include "scenes/kit/ShowWhile.h"
#include "shop/coins/AdsButtonController.h"
#include "shop/coins/BuyCoinRepository.h"
#include "shop/coins/DiamondAndGoldShopManager.h"
#include "shop/coins/DiamondGoldShowByType.h"
#include "shop/coins/GoldButtonController.h"
#include "shop/coins/IAPManager.h"
#include "shop/coins/PopUpSuccess.h"
#include "shop/coins/ShopCoinRepository.h"
#include "shop/items/NotEnoughPopUp.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

// The entry's pieces are placed by hand to fit this height. From the top, the picture tile takes
// 20 to 310, the line of text starts at 314 or 322 and ends by 390, and the action face takes 404
// to 520. A lower cell would push the action face into the text.
constexpr Vec2 kEntrySize{324, 540};
constexpr float kKeeperHeight = 400;

/// Makes `entry` a card that can be tapped, with a picture above what looks like its button.
struct EntryCard {
  // These are references into the entry's own children, so the struct must not be kept longer than
  // the entry.
  Button& button;
  Image& picture;
  GameObject& action;
};
// The whole entry is the button; the coloured face at the bottom is just painted. The returned
// action is an inner group with 12 units left free below it, and callers put their icon, text or
// price into that group.
EntryCard DressEntry(GameObject& entry, const char* icon, Tone tone) {
  Button& button = MakeCardButton(entry);
  GameObject& stage = Tile(entry, TopBand(290, 20, 20)).Object();
  Rays(stage, Square(280));
  GameObject& action =
      Paint(Group(entry, "Action", BottomBand(116, 30, 20)), skin::ButtonFace(tone)).Object();
  return {button, kit::Portrait(stage, Fill(16), icon), Group(action, "Face", Fill(10, 0, 10, 12))};
}

void DressAdvertEntry(GameObject& entry) {
  const EntryCard card = DressEntry(entry, "gift", Tone::Blue);
  Caption(entry, "Free gift", TopBand(76, 314, 16)).wrap = false;
  Icon(card.action, "advert", At(Alignment::Left, {72, 72}, {6, 0}));
  Caption(card.action, "Watch", Fill(80, 0, 0, 0), kOutlined).wrap = false;
  // The controller gets the entry's own button, so a tap anywhere on the card counts.
  entry.Add<AdsButtonController>().ads = card.button;
}

void DressGoldEntry(GameObject& entry) {
  // The advert entry gets no such tag, so the tag tells gold entries apart from it in the shared
  // list.
  entry.tag = DiamondGoldShowByType::kGoldTag;
  const EntryCard card = DressEntry(entry, "gold", Tone::Green);
  const PriceTag cost = MakePriceTag(card.action, Sized(200, 72), kOutlined.Sized(50));
  // What is bought here is gold and what is paid is diamonds, so the price tag shows the diamond
  // icon.
  cost.gold.SetActive(false);
  cost.diamond.SetActive(true);

  GoldButtonController& offer = entry.Add<GoldButtonController>();
  offer.button = card.button;
  offer.goldIcon = card.picture;
  offer.goldPrice = cost.price;
  // A second price tag, used here for the amount of gold on offer and not for a cost. Its number
  // alone is kept.
  offer.goldCount = MakePriceTag(entry, At(Alignment::Top, {230, 60}, {0, 322}), kBody.Sized(50)).price;
  entry.Add<BuyCoinRepository>();
}

/// The shopkeeper says what the open tab is for, or why the player was brought here.
void BuildShopkeeper(GameObject& body, const GameObject& diamondMarker) {
  GameObject& counter = Group(body, "Shopkeeper", TopBand(kKeeperHeight, kTouch + 4));
  GameObject& bubble = Card(counter, Fill(370, 50, 0, 30));
  ShowSprite(kit::Portrait(counter, At(Alignment::BottomLeft, Vec2(390), {-10, 0})), art::PetPortraits(),
             "Raccoon_Epic_Earth");
  const auto say = [&](const char* key, bool onDiamondTab, std::optional<bool> shortOfRings) {
    // The condition outlives this call, so the two flags are copied into it. The marker is held by
    // reference and must live as long as the caption.
    ShowWhile(Caption(bubble, key, Fill(36, 24, 36, 36)).Object(), [=, &diamondMarker] {
      const bool isShort = GlobalControl::Instance->isAmountCoin;
      // An empty shortOfRings falls back to isShort itself, so the comparison is then true for
      // either value. With shortOfRings = true and isShort = false it fails and the caption stays
      // hidden.
      return diamondMarker.IsActive() == onDiamondTab && shortOfRings.value_or(isShort) == isShort;
    });
  };
  say("Trade diamonds for gold, or watch an advert for a free gift!", false, false);
  say("Not enough gold for rings? Top up here, then go back to your catch!", false, true);
  say("Diamonds come from battles, daily rewards and the free gift.", true, {});
}

void BuildOutcomePopups(GameObject& canvas) {
  // The component has an object of its own and sits on neither popup frame, so hiding a frame does
  // not switch off the component that opens and closes it.
  PopUpSuccess& outcomes = Group(canvas, PopUpSuccess::kObjectName).Add<PopUpSuccess>();

  const Popup success = MakePopup(canvas, "popupSuccess", "It's a deal!", Layer::Popup, Tone::Green);
  success.Prize("gold").sprite = art::ItemSprite("GoldSack");
  success.Message("The gold is in your wallet.", 100);
  success.Action("CloseBuySuccessPopUp", "OK").onClick.Add(outcomes, &PopUpSuccess::CloseBuySuccessPopUp);
  ChimeWhenOpened(success.frame, art::Sfx::Reward);
  outcomes.popupSuccess = success.frame;

  const Popup failure = MakePopup(canvas, "popupError", "Not enough!", Layer::Popup, Tone::Red);
  Icon(failure.body, "diamond", High(220));
  failure.Message("Diamonds come from battles, daily rewards and the free gift.");
  failure.Action("CloseBuyFaildPopUp", "OK").onClick.Add(outcomes, &PopUpSuccess::CloseBuyFaildPopUp);
  outcomes.popupError = failure.frame;
}

void BuildNotEnoughPopup(GameObject& canvas) {
  const Popup popup = MakePopup(canvas, NotEnoughPopUp::kObjectName, "Not enough!", Layer::Popup, Tone::Red);
  GameObject& currencies = Row(popup.body, High(200));
  for (const char* icon : {"gold", "diamond"}) Icon(currencies, icon, Square(180));
  popup.Message("You need more gold or diamonds.", 120);
  // Unlike PopUpSuccess, this component sits on the very frame it controls.
  popup.frame.Add<NotEnoughPopUp>().notEnoughPopUp = popup.frame;
}

/// The one sheet serves as both panels, so each of its buttons runs the operation of either.
void BuildGemAndGoldPanel(const Sheet& sheet, const std::vector<Tab>& tabs, IAPManager& shop) {
  // Copies the list and the tab markers out of the shop, so the caller must have set shop.parent
  // and the three focus fields before this runs.
  DiamondGoldShowByType& tabBar = sheet.panel.Add<DiamondGoldShowByType>();
  tabBar.focusAll = shop.focusAll;
  tabBar.focusGold = shop.focusgold;
  tabBar.focusDiamon = shop.focusDiamond;
  tabBar.shopGoldContent = shop.parent;
  tabs[kAllTab].button->onClick.Add(tabBar, &DiamondGoldShowByType::ShowAll);
  tabs[kGoldTab].button->onClick.Add(tabBar, &DiamondGoldShowByType::ShowGold);
  tabs[kDiamondTab].button->onClick.Add(tabBar, &DiamondGoldShowByType::ShowDiamond);

  DiamondAndGoldShopManager& panel = sheet.panel.Add<DiamondAndGoldShopManager>();
  panel.GemGoldContent = shop.parent;
  // Opening the sheet through this panel also has the shop open its All tab, so both ways in lead
  // to the shop's list.
  panel.onOpened.Add(shop, &IAPManager::OpenAll);
  sheet.close.onClick.Add(panel, &DiamondAndGoldShopManager::CloseGemAndGoldShopCanvas);
}

}  // namespace

// The order matters: the tabs come first, since the shopkeeper watches a marker and the shop
// stores all three. Then the shop's fields are filled, then BuildGemAndGoldPanel copies them and
// hooks up its tab handlers, and last come the shop's own.
void BuildCoinShop(Hub& hub) {
  const Sheet sheet = MakeSheet(hub.canvas, DiamondAndGoldShopManager::kObjectName, "Coins", "CloseIAPcanvas",
                                Parked::Right, Tone::Blue, Layer::TopSheet);
  hub.ShowWallet(sheet.bar);
  const std::vector<Tab> tabs =
      Tabs(sheet.body, {{"OpenAll", "All"}, {"OpenGoldPack", "Gold"}, {"OpenDiamondPack", "Diamonds"}});
  BuildShopkeeper(sheet.body, tabs[kDiamondTab].marker);

  IAPManager& shop = sheet.panel.Add<IAPManager>();
  shop.IAPcanvas = sheet.panel;
  // A template is a name and the function that dresses an object as that entry.
  shop.adsButton = {"ShowRewardedAd", DressAdvertEntry};
  shop.IAPgoldByDiamondButton = {"BuyCoinButton", DressGoldEntry};
  shop.focusAll = tabs[kAllTab].marker;
  shop.focusgold = tabs[kGoldTab].marker;
  shop.focusDiamond = tabs[kDiamondTab].marker;
  // The top margin leaves room for the tab row and the shopkeeper. Columns and row height are
  // passed as 0 because the cell size is set on the grid itself below.
  shop.parent = ScrollGrid(sheet.body, "CoinShopContent", Fill(0, kTouch + kKeeperHeight, 0, 0), 0, 0);
  ExplainWhenEmpty(sheet, shop.parent, "diamond", "Diamonds are not for sale: they are earned.");
  // The tabs ask for more columns than an upright phone has room for.
  shop.content = shop.parent->Get<GridLayout>();
  shop.content->cellSize = kEntrySize;
  shop.content->wrapsToFit = true;

  // First, because its tabs clear the entries that the coin shop's then make.
  BuildGemAndGoldPanel(sheet, tabs, shop);
  tabs[kAllTab].button->onClick.Add(shop, &IAPManager::OpenAll);
  tabs[kGoldTab].button->onClick.Add(shop, &IAPManager::OpenGoldPack);
  tabs[kDiamondTab].button->onClick.Add(shop, &IAPManager::OpenDiamondPack);
  sheet.close.onClick.Add(shop, &IAPManager::CloseIAPcanvas);
  // Both balances in the hub lead to this one shop.
  hub.gold->onClick.Add(shop, &IAPManager::OpenIAPcanvas);
  hub.diamonds->onClick.Add(shop, &IAPManager::OpenIAPcanvas);

  BuildOutcomePopups(hub.canvas);
  BuildNotEnoughPopup(hub.canvas);
  // The repository is added to the hub and not to the sheet, and its onLoaded event reaches the
  // sheet through the tabs alone.
  RefillWhenLoaded(hub.AddRepository<ShopCoinRepository>().onLoaded, sheet, tabs);
}

}  // namespace wyldra::scenes
