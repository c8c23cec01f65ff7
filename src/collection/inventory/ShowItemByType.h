#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

/// The inventory's tabs, and the rows of the chosen one.
class ShowItemByType : public Component {
 public:
  Ref<GameObject> itemContent;
  /// Carries an ItemButtonController.
  Template itemButton;
  /// The tabs' markers, in the order of the operations below.
  std::vector<Ref<GameObject>> focus;

  void ShowAll();
  void ShowFood();
  void ShowPlay();
  /// The catching items.
  void ShowLearn();
  void ShowOther();
  /// Lists the owned items of that type, or of every type.
  void GetData(std::optional<std::string_view> itemType);

 private:
  void ShowTab(int tab, std::optional<std::string_view> itemType);
};

}  // namespace wyldra
