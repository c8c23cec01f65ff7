#pragma once

#include "platform/scene/Component.h"
#include "shop/coins/CoinTab.h"

namespace wyldra {

/// The tabs of the gem and gold panel.
class DiamondGoldShowByType : public Component {
 public:
  static constexpr char kGoldTag[] = "Gold";
  /// Destroys the children that carry that tag.
  static void RemoveGoldEntries(GameObject& container);

  Ref<GameObject> focusAll, focusGold, focusDiamon;
  Ref<GameObject> shopGoldContent;

  void Highlight(CoinTab tab);
  void ShowAll() { ShowTab(kAllTab); }
  void ShowGold() { ShowTab(kGoldTab); }
  void ShowDiamond() { ShowTab(kDiamondTab); }

 private:
  void ShowTab(CoinTab tab);
};

}  // namespace wyldra
