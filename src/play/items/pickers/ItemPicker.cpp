/*
 * Opens and closes a picker, rebuilding its rows from the item repository each time it opens. The
 * subclass's Parts decides which items, tags and panel are used, and isActive decides which way
 * Toggle goes.
 */
#include "play/items/pickers/ItemPicker.h"

#include "core/player/ItemRepository.h"
#include "play/PlayNames.h"
#include "play/items/QuanlityCountLabel.h"
#include "play/items/pickers/ItemRow.h"
#include "play/pet/PetEatController.h"

namespace wyldra {
namespace {

constexpr int kItemsPerShortcut = 5;

}  // namespace

void ItemPicker::Toggle() { isActive ? Close() : Open(); }

void ItemPicker::Open() {
  const PickerParts parts = Parts();
  Instantiate(parts.shopRow, parts.content);
  QuanlityCountLabel::instance->HideQuanlityFood();
  isActive = true;
  parts.panel.SetActive(true);
  DestroyAllTagged(parts.otherTag);
  if (ItemPicker& other = FindOn<ItemPicker>(parts.otherPicker); other.isActive) other.Close();

  int listed = 0;
  for (const Items& item : ItemRepository::Instance->reponses.data) {
    if (item.quality <= 0 || item.itemType != parts.itemType) continue;
    // Only listed items count, so skipped ones do not shift the shortcuts. Ten listed items give
    // three: one on top, one before the fifth and one before the tenth.
    if (++listed % kItemsPerShortcut == 0) Instantiate(parts.shopRow, parts.content);
    Instantiate(parts.itemRow, parts.content).Get<ItemRow>()->Fill(item);
  }

  for (const Ref<GameObject>& item : FindAllByTag(parts.ownTag)) {
    Destroy(item);
    CallPetBack();
  }
}

void ItemPicker::Close() {
  const PickerParts parts = Parts();
  // Open only appends, so rows left here would appear twice next time.
  DestroyChildren(parts.content);
  parts.panel.SetActive(false);
  isActive = false;
}

}  // namespace wyldra
