#pragma once

#include <vector>

#include "core/helpers/Lookup.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// A scene's sprite tables.
class SpriteManager : public Component {
 public:
  /// Positions in `moneySprites`. The trap scene keeps its crystal where the battle scene keeps its diamond.
  enum MoneyIcon { kGoldIcon = 0, kDiamondIcon = 2, kCrystalIcon = 2, kExperienceIcon = 3 };

  static inline Ref<SpriteManager> Instance;

  /// Each looks in a table of `Instance`, and leaves the image as it is without a match.
  static void ShowItem(const Ref<Image>& image, std::string_view name);
  static void ShowPet(const Ref<Image>& image, const std::string& species, const std::string& rarity,
                      const std::string& element);
  static void ShowMoney(const Ref<Image>& image, MoneyIcon icon);

  /// Named after items, and "Gold", "Diamond" and "Crystal".
  std::vector<SpriteRef> itemSprites;
  std::vector<SpriteRef> shopItemSprites;
  /// Named by PetSpriteName.
  std::vector<SpriteRef> petSprites;
  /// By position, or by the `icon` of a coin shop offer.
  std::vector<SpriteRef> moneySprites;

  void Awake() override { Instance = this; }
};

}  // namespace wyldra
