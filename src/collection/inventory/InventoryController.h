#pragma once

#include "core/Features.h"
#include "platform/scene/Component.h"

namespace wyldra {

class ShowItemByType;

/// The hub's panel of owned items. It opens when the inventory has been reloaded.
class InventoryController : public Component, public InventoryPanel {
 public:
  static constexpr char kPanel[] = "InventoryCanvas";

  Ref<GameObject> itemInformationPopUp;
  /// Fills the panel.
  Ref<ShowItemByType> showItemByType;

  void OpenInventoryCanvasInMain();
  void OpenInventoryCanvas() override;
  void CloseInventoryCanvas();

  void Start() override { inventoryPopUp = FindByName(kPanel); }

 private:
  Ref<GameObject> inventoryPopUp;
};

}  // namespace wyldra
