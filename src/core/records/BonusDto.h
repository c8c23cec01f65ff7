/*
 * Carries a reward's experience, currencies and items as JSON; a fresh bundle is all zeros with no
 * items.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/Items.h"

namespace wyldra {

/// A bundle of rewards.
struct BonusDto {
  int id = 0;
  std::string name;
  int experience = 0;
  double diamond = 0;
  double gold = 0;
  std::vector<Items> itemList;

  JSON_MEMBERS(id, name, experience, diamond, gold, itemList)
};

}  // namespace wyldra
