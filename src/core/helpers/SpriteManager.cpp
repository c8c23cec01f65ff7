/*
 * Shows sprites from the tables of the manager that woke last, so one must be awake before a call.
 * Items and pets are found by name, money by position.
 */
#include "core/helpers/SpriteManager.h"

#include "platform/ui/Image.h"

namespace wyldra {

void SpriteManager::ShowItem(const Ref<Image>& image, std::string_view name) {
  ShowSprite(image, Instance->itemSprites, name);
}

void SpriteManager::ShowPet(const Ref<Image>& image, const std::string& species, const std::string& rarity,
                            const std::string& element) {
  ShowSprite(image, Instance->petSprites, PetSpriteName(species, rarity, element));
}

void SpriteManager::ShowMoney(const Ref<Image>& image, MoneyIcon icon) {
  // In a table of two sprites, position 2 is past the end and the image stays.
  if (image && icon < std::ssize(Instance->moneySprites)) image->sprite = Instance->moneySprites[icon];
}

}  // namespace wyldra
