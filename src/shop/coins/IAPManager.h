#pragma once

#include "platform/scene/Component.h"
#include "shop/coins/CoinTab.h"

namespace wyldra {

class GridLayout;

/// The coin shop: an advert for a gift, and gold for diamonds.
class IAPManager : public Component {
 public:
  static inline Ref<IAPManager> instants;
  static Ref<IAPManager> GetInstant() { return instants; }

  Ref<GameObject> IAPcanvas;
  Template adsButton, IAPgoldByDiamondButton;
  /// The container of the entries, and its grid.
  Ref<GameObject> parent;
  Ref<GridLayout> content;
  Ref<GameObject> focusAll, focusgold, focusDiamond;

  void OpenIAPcanvas();
  /// Returns to the catch scene if a refused ring purchase led here.
  void CloseIAPcanvas();

  void OpenAll() { OpenTab(kAllTab); }
  void OpenGoldPack() { OpenTab(kGoldTab); }
  void OpenDiamondPack() { OpenTab(kDiamondTab); }

  void Awake() override { instants = this; }

 private:
  void OpenTab(CoinTab tab);
  void ShowEntries(CoinTab tab);
};

}  // namespace wyldra
