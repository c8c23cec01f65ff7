/*
 * Defines the fixed sets of values that the records describe, as scoped enums that do not convert
 * to numbers by themselves. Most count up from 0, but a few have gaps or start later, so a number
 * must not be used as a position in the list.
 */
#pragma once

#include <cstdint>

/// The server's enumerations. Replies carry the members' names as texts, never the numbers.
namespace wyldra {

enum class AccountTypeEnum { Guest, Accuracy };
enum class GenderTypeEnum { Male, Female };
enum class StatusEnum { Working, Collected };
// Good is 1 and Special is 3; no member has the value 2.
enum class TrapTypeEnum : std::uint8_t { Normal, Good, Special = 3 };
enum class PlatformEnum : std::uint8_t { IOS, Android };
enum class StatusTransactionEnum { Processing, Failure, Successful };
enum class TransactionTypeEnum { Shop, Coin };
enum class ClassPetsEnum : std::uint8_t { Raccoon, Dog };
enum class ElementPetsEnum : std::uint8_t { Fire, Earth, Metal, Water, Wood };
enum class RarityEnum : std::uint8_t { Common, Uncommon, Rare, Epic, Legendary };
enum class StatusPetsEnum { Waiting, CaughtPets, PetsEscaped };
enum class CoinTypeEnum : std::uint8_t { Gold, Diamond };
enum class ItemTypeChildEnum : std::uint8_t {
  BaseBread,
  SmallBread,
  BigBread,
  SpecialBread,
  PowerBread,
  SpeedBread,
  BaseMilk,
  SpecialMilk
};
enum class ItemTypeEnum : std::uint8_t { Food, Play, Other };
enum class RewardFormatEnum : std::uint8_t { Shop, Reward };
// Starts at 1 and runs to Package at 5, so a zero-initialised value matches no member.
enum class EnumTypeMarket : std::uint8_t { Shoes = 1, Item, Ticket, Spirit, Package };
// CapturePets is 2 and Trapping is 4, which leaves 3 without a name.
enum class TypeBonusEnum : std::uint8_t { LevelUp, Quest, CapturePets, Trapping = 4 };
enum class ClaimFormatEnum : std::uint8_t { Coin, Item };
enum class StatusRewardEnum : std::uint8_t { NotReceived, Received };
// Has no named values, though the type can still hold any number from 0 to 255.
enum class TypeEnum : std::uint8_t {};

}  // namespace wyldra
