/*
 * Builds a reward row by cloning the template under the parent and filling the ButtonItemBonus
 * found in the clone; an empty item name skips the sprite lookup.
 */
#include "core/popups/ButtonItemBonus.h"

#include "core/helpers/SpriteManager.h"
#include "platform/ui/Text.h"

namespace wyldra {

ButtonItemBonus& ButtonItemBonus::Create(const Template& row, GameObject& parent, std::string amount,
                                         std::string_view itemName) {
  ButtonItemBonus& made = *Instantiate(row, parent).GetInChildren<ButtonItemBonus>();
  made.quanlity->text = std::move(amount);
  if (!itemName.empty()) SpriteManager::ShowItem(made.icon, itemName);
  return made;
}

}  // namespace wyldra
