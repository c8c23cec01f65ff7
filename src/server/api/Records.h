#pragma once

#include <nlohmann/json.hpp>

#include "server/api/Call.h"

/// The records that several replies carry, under the client's member names.
namespace wyldra::server::records {

Json UserInfor(const World& world, const Player& player);

/// `amount` is the size of a bundle; `id` is the item's kind, which an inventory replaces by its stack's.
Json Items(const Item& item, std::int64_t amount);
/// An item as the shop lists it.
Json Offer(const Item& item);

Json Bonus(const World& world, std::string_view name, const Reward& reward);
Json LevelUp(const LevelCurve& curve, std::int64_t level, std::int64_t experience, Json bonus);

Json PetUsers(const World& world, const Pet& pet);
Json PetWaiting(const World& world, const Pet& pet);
Json PetsBase(const World& world, const Pet& pet);

/// A JSON list of one record for each entry.
template <class Entries, class Write>
Json ListOf(const Entries& entries, Write write) {
  Json list = Json::array();
  for (const auto& entry : entries) list.push_back(write(entry));
  return list;
}

Json PetList(const World& world, const std::vector<Pet>& pets);

}  // namespace wyldra::server::records
