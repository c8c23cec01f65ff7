/*
 * Groups plain records for bonuses, level steps, owned items and transactions. None of them has a
 * JSON_MEMBERS list, unlike the records that replies carry, so they cannot be named as a reply's
 * payload without adding one. Numbers start at zero and texts empty.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Enums.h"
#include "core/records/Items.h"
#include "platform/text/DateTime.h"

/// The parts of the server's model that no reply carries.
namespace wyldra {

using Decimal = long double;

struct HistoryTransactionDto {
  int Id = 0;
  std::string TransactionId;
  double Amount = 0;
  Decimal Fee{};
  std::string OwnerId;
  std::string Type;
  std::string WalletType;
  DateTime CreatedDate;
};

struct LogTransactionDto {
  std::string OwnerId;
  std::string OldOwnerId;
  Decimal PriceBNB{};
  Decimal PriceUSD{};
  DateTime CreatedDate;
  // Optional, so that a transaction that was not updated differs from one with a date; test it
  // before reading, as with ProcessingDate.
  std::optional<DateTime> UpdateDate;
  std::optional<int> ProcessingDate;
};

struct ConfigBonus : BaseModel {
  int id = 0;
  std::string name;
  int experience = 0;
  double diamond = 0;
  std::string typeBonus;
  double gold = 0;
  std::string itemIdList;
  // The type is written with its namespace because the member has the same name and would
  // otherwise hide it inside this struct.
  std::vector<wyldra::Items> Items;
};

struct ConfigLevelUpForPets : BaseModel {
  int Id = 0;
  int Level = 0;
  int Experience = 0;
};

struct ConfigLevelUpForUsers : BaseModel {
  int Id = 0;
  int Level = 0;
  int Experience = 0;
};

struct ItemUsers : BaseModel {
  int Id = 0;
  int UserId = 0;
  int ItemId = 0;
  // The braces give the enumerator of value zero; without them the member would be left
  // indeterminate.
  ItemTypeEnum ItemType{};
  int Quanlity = 0;
  RewardFormatEnum RewardFormat{};
};

struct LogClaimAttendanceReward : BaseModel {
  int Id = 0;
  std::string Title;
  int Day = 0;
  int UserId = 0;
  int ItemID = 0;
  double Coin = 0;
  CoinTypeEnum CoinType{};
  ClaimFormatEnum ClaimFormat{};
  StatusRewardEnum StatusReward{};
};

struct LogTransactions : BaseModel {
  int Id = 0;
  int UserId = 0;
  std::string Data;
  int ItemId = 0;
  int CoinIngameId = 0;
  CoinTypeEnum CoinType{};
  double Coin = 0;
  double Price = 0;
  PlatformEnum PlatForm{};
  std::string Error;
  std::string Code;
  TransactionTypeEnum TransactionType{};
  StatusTransactionEnum Status{};
  DateTime CompletedDate;
};

}  // namespace wyldra
