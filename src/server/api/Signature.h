#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/Query.h"
#include "server/common/Time.h"

namespace wyldra::server {

/// The check of a signed request: the MD5 of its values and the signing key, joined by "|".
class Signature {
 public:
  /// One signed value, with each way in which the client may have written it.
  struct Value {
    Value(std::int64_t number) : spellings{std::to_string(number)} {}
    Value(const std::string& text) : spellings{text} {}
    explicit Value(std::vector<std::string> spellings) : spellings(std::move(spellings)) {}
    std::vector<std::string> spellings;
  };

  Signature(const Query& query, std::string_view key, Time now) : query(query), key(key), now(now) {}

  /// Refuses unless the request's checksum signs these values.
  void Require(std::initializer_list<Value> values) const;

  /// The client's UTC hour as "dd/MM/yyyy HH" and its UTC date as "yyyyMMdd". Its clock may be an hour off.
  Value Hour() const;
  Value Date() const;

 private:
  const Query& query;
  std::string_view key;
  Time now;
};

}  // namespace wyldra::server
