#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

/// The item shop's tabs.
class ShowShopItemByType : public Component {
 public:
  Ref<GameObject> shopItemContent;
  Template shopItemButton;
  /// The highlights of the five tabs below, in their order.
  std::array<Ref<GameObject>, 5> focus;

  void ShowAll();
  void ShowFood();
  void ShowPlay();
  void ShowLearn();
  void ShowOther();

  /// Replaces the rows by the offers of that type, or by all of them.
  void GetData(const std::optional<std::string>& itemType);

 private:
  void ShowTab(int tab, const std::optional<std::string>& itemType);
};

}  // namespace wyldra
