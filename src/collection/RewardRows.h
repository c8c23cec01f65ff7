#pragma once

#include "core/records/BonusDto.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// A reward row that reads "+" and the amount, beside the item sprite of that name. None for 0 or less.
void AddRewardRow(const Template& row, GameObject& parent, int amount, std::string_view itemName = "");

/// Replaces all rows under the two parents with the bonus's items and its gold.
void ShowItemsAndGold(const BonusDto& bonus, const Template& row, GameObject& contentItem,
                      GameObject& contentCoin);

}  // namespace wyldra
