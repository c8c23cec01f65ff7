#pragma once

#include <array>
#include <string_view>

#include "core/records/Enums.h"

/// The texts by which the server names things. They are compared exactly.
namespace wyldra {

/// In the order of RarityEnum and ElementPetsEnum.
inline constexpr std::array<std::string_view, 5> kRarityNames = {"Common", "Uncommon", "Rare", "Epic",
                                                                 "Legendary"};
inline constexpr std::array<std::string_view, 5> kElementNames = {"Fire", "Earth", "Metal", "Water", "Wood"};

constexpr std::string_view NameOf(RarityEnum rarity) { return kRarityNames[static_cast<int>(rarity)]; }
constexpr std::string_view NameOf(ElementPetsEnum element) {
  return kElementNames[static_cast<int>(element)];
}

inline constexpr char kItemTypeFood[] = "Food";
inline constexpr char kItemTypePlay[] = "Play";
inline constexpr char kItemTypeCatchPets[] = "CatchPets";
inline constexpr char kItemTypeOther[] = "Other";

/// The currencies and the ring item; each is also the name of an item sprite.
inline constexpr char kGold[] = "Gold";
inline constexpr char kDiamond[] = "Diamond";
inline constexpr char kCrystal[] = "Crystal";
inline constexpr char kRing[] = "Ring";

}  // namespace wyldra
