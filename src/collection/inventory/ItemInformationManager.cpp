/*
 * Fills the item popup from one record and keeps its id and type, which UseItemButton reads to
 * decide what using the item does. Effects go through ShowEffect, which hides a stat row without a
 * value. The description is shown translated if its text is a known one, and as it came otherwise.
 */
#include "collection/inventory/ItemInformationManager.h"

#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "core/helpers/SpriteManager.h"
#include "platform/ui/Text.h"

namespace wyldra {

namespace {

// Each text serves as its own lookup key and must equal the item's description exactly; a changed
// character or space makes ShowDescription fall back to plain text.
constexpr std::string_view kLocalizedDescriptions[] = {
    "Probability of successfully trapping is 70%. Time of collecting trap is 4 hours.",
    "Very fast trapping, Time of collecting trap is 5 minutes. Probability of successfully trapping is 50%.",
    "Probability of successfully trapping Legendary Pets is 3 times as much as normal trap. Time of "
    "collecting trap is 4 hours.",
    "Attract more Pets.",
    "Attract more Pets. Higher probability of successfully catching Pets.",
};

// Negative numbers bring their own sign: 5 gives "+5", -3 gives "-3" and 0 gives "+0".
std::string Signed(int value) { return (value < 0 ? "" : "+") + std::to_string(value); }

}  // namespace

void ItemInformationManager::Start() { Motion::Hide(itemPopUp); }

void ItemInformationManager::Open(const Items& item) {
  Motion::Open(itemPopUp);
  itemUserid = item.id;
  itemType = item.itemType;
  itemName->text = item.name;
  SpriteManager::ShowItem(itemIcon, item.name);
  ShowEffect(kStrength, itemStrength, item.power);
  ShowEffect(kSpeed, itemSpeed, item.speed);
  ShowEffect(kHeight, itemHeight, item.height, " mm");
  ShowEffect(kWeight, itemWeight, item.weight, " gram");
  ShowEffect(kHealth, itemHealth, item.health);
  ShowEffect(kExperience, itemExp, item.experience);
  // IQ has no StatRow and is never hidden here, so an item without this effect reads "+0".
  itemIQ->text = Signed(item.iQ);
  ShowDescription(item.description);
}

void ItemInformationManager::CloseItemInformationPopUp() { Motion::Close(itemPopUp); }

// The row must match the label, since it picks the object to hide: a height of 12 reads "+12 mm",
// and 0 hides the row.
void ItemInformationManager::ShowEffect(StatRow row, Text& label, int value, const char* unit) {
  label.text = Signed(value) + unit;
  statsItem[row]->SetActive(value != 0);
}

void ItemInformationManager::ShowDescription(const std::string& text) {
  DescriptionTextSetActive(!text.empty());
  if (std::ranges::count(kLocalizedDescriptions, text) > 0) {
    ShowLocalized(description, localizeEvent, text);
  } else {
    ShowPlain(description, localizeEvent, text);
  }
}

}  // namespace wyldra
