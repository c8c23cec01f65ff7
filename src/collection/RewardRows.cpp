/*
 * Builds reward rows from a template and puts a plus sign before each amount; AddRewardRow drops
 * amounts of 0 or less, while the items of a bonus get a row whatever their amount.
 */
#include "collection/RewardRows.h"

#include <algorithm>
#include <limits>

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
  // Converting a double beyond the range of int is undefined, so gold is clamped first: -5 becomes
  // 0 and adds no row, 3000000000 becomes 2147483647.
  const double gold = std::clamp<double>(bonus.gold, 0, std::numeric_limits<int>::max());
  AddRewardRow(row, contentCoin, static_cast<int>(gold), kGold);
}

}  // namespace wyldra
