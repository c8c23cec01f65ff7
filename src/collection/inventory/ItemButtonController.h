#pragma once

#include "core/records/Items.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class ItemInformationManager;
class Text;

/// One item's row in the inventory.
class ItemButtonController : public Component {
 public:
  /// The row made last.
  static inline Ref<ItemButtonController> instance;

  /// The id of the player's copy.
  Ref<Text> itemId;
  Ref<Text> name, count;
  Ref<Image> icon;

  void Show(const Items& item);
  void OpenItemInformationPopUp();

  void Awake() override { instance = this; }
  void Start() override;

 private:
  Ref<ItemInformationManager> itemInformationManager;
};

}  // namespace wyldra
