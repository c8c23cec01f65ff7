#pragma once

#include <array>

#include "core/records/Items.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class LocalizedText;
class Text;

/// The popup that shows an owned item's effects and description.
class ItemInformationManager : public Component {
 public:
  /// The object that carries it.
  static constexpr char kPopup[] = "ItemInformationPopUp";
  enum StatRow { kStrength, kSpeed, kHeight, kWeight, kHealth, kExperience, kStatRows };

  Ref<GameObject> itemPopUp;
  Ref<Image> itemIcon;
  Ref<Text> itemName, description;
  Ref<Text> itemSpeed, itemStrength, itemWeight, itemHeight, itemIQ, itemHealth, itemExp;
  /// By StatRow. A row is hidden when the item has no such effect.
  std::array<Ref<GameObject>, kStatRows> statsItem;
  Ref<GameObject> descriptionText;
  Ref<LocalizedText> localizeEvent;
  /// Of the item shown.
  int itemUserid = 0;
  std::string itemType;

  void Open(const Items& item);
  void CloseItemInformationPopUp();
  void DescriptionTextSetActive(bool status) { descriptionText->SetActive(status); }

  void Start() override;

 private:
  void ShowEffect(StatRow row, Text& label, int value, const char* unit = "");
  void ShowDescription(const std::string& text);
};

}  // namespace wyldra
