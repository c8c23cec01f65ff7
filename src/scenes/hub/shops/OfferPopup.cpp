/*
 * Builds the popup that shows one offer in detail and sells it. A ShopItemInformationManager on
 * the popup's frame is given every label and icon that varies with the item, and the caller gets
 * it back to connect it to the shop. The helpers share that object: one adds the stats, one the
 * lock with its level, and one the buy button, whose click goes to a BuyItemRepository on the same
 * frame.
 */
#include "scenes/hub/shops/Shops.h"
#include "scenes/kit/ShowWhile.h"
#include "shop/items/BuyItemRepository.h"
#include "shop/items/ShopItemInformationManager.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

using Offer = ShopItemInformationManager;

// Ties a row's icon and caption to the manager's field that will hold its number, so that one loop
// can build the rows and fill the fields.
struct StatRow {
  const char* icon;
  const char* key;
  Ref<Text> Offer::*value;
};

// A row's place in this table is also its index in statsItem, so reordering the table changes
// which row an index there means.
constexpr StatRow kStatRows[] = {
    {"power", "Power", &Offer::itemStrength}, {"speed", "Speed", &Offer::itemSpeed},
    {"height", "Height", &Offer::itemHeight}, {"weight", "Weight", &Offer::itemWeight},
    {"heart", "Health", &Offer::itemHealth},  {"experience", "Experience", &Offer::itemEXP},
};

// Stat makes an icon with a number beside it; here the number is moved down to fit a caption
// above. In the 96 high cells the caption spans 2 to 46 from the top and the number 42 to 94, both
// starting 84 from the left to clear the icon.
Text& BuildStatRow(GameObject& grid, const char* icon, const char* key) {
  Text& value = Stat(grid, icon);
  Place(value.Object(), Fill(84, 42, 6, 2));
  value.fontSize = 40;
  Caption(*value.Object().Parent(), key, Fill(84, 2, 6, 50), kNote.Sized(32).Left());
  return value;
}

void BuildStats(Offer& offer, GameObject& body) {
  GameObject& grid = Grid(body, High(0), 2, {400, 96}, 14);
  for (std::size_t row = 0; row < std::size(kStatRows); ++row) {
    const auto& [icon, key, value] = kStatRows[row];
    offer.*value = BuildStatRow(grid, icon, key);
    // Keeps the whole row, not just its number, so that a stat can be hidden along with its icon
    // and caption.
    offer.statsItem[row] = (offer.*value)->Object().Parent();
  }
  // Left out of the table, so it has no index in statsItem. Its row follows its own text instead
  // and disappears when that is exactly "0"; an empty text still shows the row.
  offer.itemIQ = BuildStatRow(grid, "star", "IQ");
  ShowWhile(*offer.itemIQ->Object().Parent(), [&offer] { return offer.itemIQ->text != "0"; });
}

void BuildLockCover(Offer& offer, GameObject& stage) {
  // Icon, caption and level number are all children of this pill, so one switch shows or hides the
  // lot.
  offer.imgBlock = Pill(stage, At(Alignment::BottomLeft, {290, 84})).Object();
  Icon(offer.imgBlock, "lock", At(Alignment::Left, {76, 76}, {6, 0}));
  Caption(offer.imgBlock, "Level", Fill(80, 0, 70, 0), kLight.Sized(38)).wrap = false;
  offer.levelUnlockText =
      Label(offer.imgBlock, At(Alignment::Right, {64, 84}, {12, 0}), kLight.Colored(kYellow));
}

void BuildBuyButton(const Hub& hub, Offer& offer, GameObject& body) {
  offer.buttonBuy = PlainButton(ButtonRow(body), "BuyItemButton", Tone::Green, Sized(620, kButtonBox.size.y));
  GameObject& face = Group(offer.buttonBuy->Object(), "Face", Fill(24, 0, 24, 12));
  Caption(face, "Buy", Fill(0, 0, 270, 0), kOutlined.Sized(52));
  const PriceTag tag = PricePill(face);
  offer.iconGold = tag.gold;
  offer.iconGem = tag.diamond;
  offer.itemPriceBuy = tag.price;
  BuyItemRepository& purchase = offer.Object().Add<BuyItemRepository>();
  // The outcome of a purchase is reported in the hub's shared message popup.
  purchase.claimStatusPopup = hub.message;
  offer.buttonBuy->onClick.Add(purchase, &BuyItemRepository::BuyItemButton);
}

}  // namespace

ShopItemInformationManager& BuildOfferPopup(Hub& hub) {
  // On the item shop's own layer, so that the coin shop covers it and gives it back.
  const Popup popup = MakePopup(hub.canvas, Offer::kObjectName, "", Layer::Sheet, Tone::Orange);
  Offer& offer = popup.frame.Add<Offer>();
  offer.shopItemInformationPopUp = popup.frame;
  offer.itemName = popup.title;
  offer.itemID = HiddenLabel(popup.frame);
  offer.coinType = HiddenLabel(popup.frame);

  offer.itemIcon = popup.Prize("gift", 340);
  // Prize returns the picture, and its parent is the stage that the amount badge and the lock are
  // pinned to.
  GameObject& stage = *offer.itemIcon->Object().Parent();
  offer.itemCount = BuildAmountBadge(stage, At(Alignment::Bottom, {150, 76}, {190, 4}));
  BuildLockCover(offer, stage);

  offer.description = Label(popup.body, High(150), kBody.Sized(40));
  offer.DescriptionText = offer.description->Object();
  offer.localizeEvent = BindingOf(offer.description);
  BuildStats(offer, popup.body);
  BuildBuyButton(hub, offer, popup.body);

  // The sheet's wallet is dimmed, and the falling balance is the only sign of a purchase.
  GameObject& wallet = Group(popup.body, "Wallet", High(80));
  Caption(wallet, "You have", Fill(0, 0, 540, 10), kNote.Sized(38).Right());
  hub.ShowWallet(wallet);
  popup.CloseButton("CloseShopItemInformationPopUp")
      .onClick.Add(offer, &Offer::CloseShopItemInformationPopUp);
  return offer;
}

}  // namespace wyldra::scenes
