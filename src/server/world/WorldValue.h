#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/common/Time.h"

namespace wyldra::server {

/// A value in a world file that knows its place. Reading it as something it is not throws
/// std::runtime_error with a line like "items.json/3/offer/price must be a whole number from 0 to 1000000".
class WorldValue {
 public:
  static WorldValue Open(const std::filesystem::path& file);

  WorldValue operator[](const std::string& member) const;
  std::optional<WorldValue> Optional(const std::string& member) const;
  std::vector<std::string> MemberNames() const;
  std::vector<WorldValue> List(std::size_t fewest = 0) const;

  static constexpr int kLargestNumber = 1'000'000;
  int Number(int low = 0, int high = kLargestNumber) const;
  /// A member's number, or 0 without the member.
  int NumberOrZero(const std::string& member, int low = 0) const;
  std::string Text() const;
  Time Moment() const;

  [[noreturn]] void Fail(const std::string& fault) const;

 private:
  WorldValue(std::shared_ptr<const nlohmann::json> value, std::string place);
  WorldValue Child(const nlohmann::json& child, const std::string& step) const;
  const nlohmann::json& Object() const;

  std::shared_ptr<const nlohmann::json> value;
  std::string place;
};

}  // namespace wyldra::server
