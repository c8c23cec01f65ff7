/*
 * Builds the sheet that sells rings and the confirmation shown after a purchase, along with the
 * advert components the sheet's second button relates to. BuildRingShop makes the offer before the
 * confirmation, since closing the confirmation also closes the offer beneath it. The pack on sale
 * is not copied at build time: the conditions read it from GlobalControl whenever they are
 * checked, so GlobalControl::Instance has to exist by then.
 */
#include "art/items/Items.h"
#include "core/player/GlobalControl.h"
#include "core/records/Vocabulary.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/common/Adverts.h"
#include "scenes/common/Sound.h"
#include "scenes/kit/PriceTag.h"
#include "scenes/kit/ShowWhile.h"
#include "shop/ads/BannerAdController.h"
#include "shop/items/BuyItemRepository.h"
#include "shop/items/NotifyPopupBuyRing.h"
#include "shop/items/ShopBuySuggestRingPopUp.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

using Offer = ShopBuySuggestRingPopUp;

const Box kWideButton = Sized(720, kButtonBox.size.y);

const Items& RingPack() { return GlobalControl::Instance->items; }

void BuildRingPack(Offer& offer, GameObject& body, BuyItemRepository& purchase) {
  GameObject& row = ButtonRow(body);
  Button& buy = PlainButton(row, "BuyItemButton", Tone::Green, kWideButton);
  buy.onClick.Add(purchase, &BuyItemRepository::BuyItemButton);
  GameObject& face = Group(buy.Object(), "Face", Fill(24, 0, 24, 12));
  Icon(face, "ring", At(Alignment::Left, {84, 84}));
  // The left inset of 100 clears the icon, which is 84 wide, by 16.
  offer.amountText = Label(face, Fill(100, 0, 270, 0), kOutlined.Sized(58).Left());

  const PriceTag tag = PricePill(face);
  offer.priceText = tag.price;
  // Both currency marks are built, and the pack's coinType picks between them; a value that is
  // neither kGold nor kDiamond leaves both hidden.
  ShowWhile(tag.gold, [] { return RingPack().coinType == kGold; });
  ShowWhile(tag.diamond, [] { return RingPack().coinType == kDiamond; });
  // The shop's list may have had no ring pack, or may not have arrived.
  ShowWhile(row, [] { return RingPack().id != 0; });
}

Offer& BuildOffer(const CatchScene& scene) {
  const Popup popup =
      MakePopup(scene.canvas, "ShopBuySuggestRingPopUp", "Out of rings!", Layer::Sheet, Tone::Orange);
  Offer& offer = popup.frame.Add<Offer>();
  // Despite the field's name this is the offer's own frame; the confirmation of a purchase is a
  // separate popup with its own.
  offer.popupSuccess = popup.frame;
  popup.Prize("ring", 320).sprite = art::ItemSprite(kRing);
  popup.Message("Get more rings to keep catching.", 120);
  BuyItemRepository& purchase = scene.gameManager.Add<BuyItemRepository>();
  purchase.claimStatusPopup = scene.message;
  BuildRingPack(offer, popup.body, purchase);
  // In a row of its own, so it stays in place when the pack's row is hidden because the id is 0.
  offer.ads = TextButton(ButtonRow(popup.body), "ShowRewardedAd", "Free for an advert", Tone::Blue,
                         kWideButton, "advert");
  popup.CloseButton("CloseShopBuySuggestRingPopUp").onClick.Add(offer, &Offer::CloseShopBuySuggestRingPopUp);
  return offer;
}

void BuildConfirmation(const CatchScene& scene, Offer& offer) {
  const Popup popup =
      MakePopup(scene.canvas, "NotifyPopupBuyRing", "It's a deal!", Layer::TopSheet, Tone::Green);
  NotifyPopupBuyRing& bought = popup.frame.Add<NotifyPopupBuyRing>();
  bought.popupSuccess = popup.frame;
  popup.Prize("ring", 480).sprite = art::ItemSprite(kRing);
  popup.Message("Your new rings are ready to throw.", 140);
  ChimeWhenOpened(popup.frame, art::Sfx::Reward);
  Button& done = popup.Action("CloseBuySuccessPopUp", "OK");
  done.onClick.Add(bought, &NotifyPopupBuyRing::CloseBuySuccessPopUp);
  // The same click that closes the confirmation closes the offer too, which would otherwise still
  // be open underneath.
  done.onClick.Add(offer, &Offer::CloseShopBuySuggestRingPopUp);
}

}  // namespace

// Below the popups of a catch, which the last ring may still make.
void BuildRingShop(const CatchScene& scene) {
  AddRewardedAdverts(scene);
  scene.gameManager.Add<BannerAdController>().rectTransform = RectTransform::Of(scene.hud);
  BuildConfirmation(scene, BuildOffer(scene));
}

}  // namespace wyldra::scenes
