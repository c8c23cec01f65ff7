/*
 * Builds the item shop: a sheet with five tabs over a three-column list of offers.
 * ShowShopItemByType holds the offer template and answers the tabs, while ShopItemManager opens
 * and closes the sheet and shares the same list. Tapping an offer calls
 * OpenShopItemInformationPopUp on that offer's controller, and the popup with the details comes
 * from BuildOfferPopup.
 */
#include "platform/ui/ScrollList.h"
#include "scenes/hub/shops/Shops.h"
#include "shop/items/ShopItemButtonController.h"
#include "shop/items/ShopItemInformationManager.h"
#include "shop/items/ShopItemManager.h"
#include "shop/items/ShopItemRepository.h"
#include "shop/items/ShowShopItemByType.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr int kColumns = 3;
constexpr float kRowHeight = 440;

// Dresses one offer and leaves on its controller a reference to every part that changes with the
// item. The texts set here are placeholders or empty until an item is filled in.
void DressOffer(GameObject& object) {
  ShopItemButtonController& row = object.Add<ShopItemButtonController>();
  MakeCardButton(object).onClick.Add(row, &ShopItemButtonController::OpenShopItemInformationPopUp);
  GameObject& stage = Tile(object, TopBand(230, 20, 20)).Object();
  row.shopItemIcon = kit::Portrait(stage, Fill(8), "gift");
  row.shopItemCount = BuildAmountBadge(stage, At(Alignment::BottomRight, {104, 52}, {6, 6}));
  row.shopItemName = Label(object, TopBand(90, 250, 14), kBody.Sized(38));

  const PriceTag tag = MakePriceTag(Pill(object, BottomBand(70, 30, 44)).Object(), Sized(190, 58), kLight);
  // The order counts: index 0 is the diamond icon and index 1 the gold one.
  row.icon = {tag.diamond, tag.gold};
  row.shopItemPrice = tag.price;
  // Item id and currency are kept as text in labels that are not shown, so they travel with the
  // offer.
  row.shopItemId = HiddenLabel(object);
  row.coinType = HiddenLabel(object);

  // The veil over the card and the lock are two separate objects, so locking or unlocking an offer
  // has to switch both.
  row.imgBlock = Tile(object, Fill(2, 2, 2, 4), kSoftInk.WithAlpha(0.45f)).Object();
  row.iconLock = Icon(object, "lock", At(Alignment::TopLeft, {96, 96}, {22, 22})).Object();
}

std::vector<Tab> BuildTabs(ShowShopItemByType& tabBar, GameObject& body, ScrollList& list) {
  const std::vector<Tab> tabs = Tabs(body, {{"ShowAll", "All"},
                                            {"ShowFood", "Food"},
                                            {"ShowPlay", "Toys"},
                                            {"ShowLearn", "Catch"},
                                            {"ShowOther", "Other"}});
  // Matched to the tabs above by position: index 3 is the tab keyed ShowLearn, which reads
  // "Catch". A new tab needs its operation at the same place here, and room in tabBar.focus, as
  // the loop below runs over the tabs and checks neither.
  const std::array operations{&ShowShopItemByType::ShowAll, &ShowShopItemByType::ShowFood,
                              &ShowShopItemByType::ShowPlay, &ShowShopItemByType::ShowLearn,
                              &ShowShopItemByType::ShowOther};
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    tabBar.focus[tab] = tabs[tab].marker;
    tabs[tab].button->onClick.Add(tabBar, operations[tab]);
    // Scrolling by the negated offset returns to the start: from 300 it moves by -300 to 0.
    // Without it a new tab would open as far down as the last one was left.
    tabs[tab].button->onClick.Add(list, [&list] { list.ScrollBy(-list.offset); });
  }
  return tabs;
}

}  // namespace

void BuildItemShop(Hub& hub) {
  const Sheet sheet = MakeSheet(hub.canvas, ShopItemManager::kObjectName, "Shop", "CloseItemShopCanvas",
                                Parked::Right, Tone::Orange);
  hub.ShowWallet(sheet.bar);
  GameObject& rows =
      ScrollGrid(sheet.body, "ShopItemContent", Fill(0, kTouch + 4, 0, 0), kColumns, kRowHeight);
  ExplainWhenEmpty(sheet, rows, "shop", "Nothing is on sale here right now.");

  ShowShopItemByType& tabBar = sheet.panel.Add<ShowShopItemByType>();
  tabBar.shopItemContent = rows;
  tabBar.shopItemButton = {"OpenShopItemInformationPopUp", DressOffer};
  // ScrollGrid returns the inner grid, and the ScrollList sits on the object around it, hence the
  // step to the parent.
  const std::vector<Tab> tabs = BuildTabs(tabBar, sheet.body, rows.Parent()->Get<ScrollList>());

  ShopItemManager& shop = sheet.panel.Add<ShopItemManager>();
  shop.shopItemContent = rows;
  shop.shopItemType = tabBar;
  shop.shopItemInformationPopUp = BuildOfferPopup(hub).Object();
  hub.shop->onClick.Add(shop, &ShopItemManager::OpenItemShopCanvas);
  sheet.close.onClick.Add(shop, &ShopItemManager::CloseItemShopCanvas);
  RefillWhenLoaded(hub.AddRepository<ShopItemRepository>().onLoaded, sheet, tabs);
}

}  // namespace wyldra::scenes
