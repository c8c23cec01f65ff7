#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/HttpMessage.h"

namespace wyldra::server {

/// A request's query values, read as clients write them. A missing or malformed value is a Refusal.
class Query {
 public:
  static constexpr std::int64_t kLargestInteger = std::numeric_limits<std::int32_t>::max();
  static constexpr std::size_t kLongestText = 255;

  explicit Query(const HttpRequest& request) : request(request) {}

  bool Has(std::string_view key) const { return request.query.contains(key); }
  /// Plain text of at most `kLongestText` characters.
  const std::string& Text(std::string_view key) const;
  const std::string& OneOf(std::string_view key, std::initializer_list<std::string_view> choices) const;
  std::int64_t Integer(std::string_view key, std::int64_t low = 0, std::int64_t high = kLargestInteger) const;
  /// Separated by commas.
  std::vector<std::int64_t> Integers(std::string_view key) const;
  /// In any culture's notation.
  double Real(std::string_view key) const;
  /// "True" or "False", in any case.
  bool Flag(std::string_view key) const;

  /// Refuses text that is not fit to store and show; `what` names it in the refusal.
  static void CheckText(std::string_view what, std::string_view text);

 private:
  const HttpRequest& request;
};

}  // namespace wyldra::server
