#include "collection/RewardRows.h"

#include "core/popups/ButtonItemBonus.h"
#include "core/records/Vocabulary.h"

namespace wyldra {
namespace {

std::string Gain(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void AddRewardRow(const Template& row, GameObject& parent, int amount, std::string_view itemName) {
  if (amount > 0) ButtonItemBonus::Create(row, parent, Gain(amount), itemName);
}

void ShowItemsAndGold(const BonusDto& bonus, const Template& row, GameObject& contentItem,
                      GameObject& contentCoin) {
  DestroyChildren(contentItem);
  DestroyChildren(contentCoin);
  for (const Items& item : bonus.itemList)
    ButtonItemBonus::Create(row, contentItem, Gain(item.amount), item.name);
  AddRewardRow(row, contentCoin, static_cast<int>(bonus.gold), kGold);
}

}  // namespace wyldra
