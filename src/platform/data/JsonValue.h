#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wyldra {

/// A JSON document. Records are read and written through Json.h instead.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  /// Nothing for a text that is not JSON or is nested absurdly deep.
  static std::optional<JsonValue> Parse(std::string_view text);
  /// On one line, members in their order here.
  std::string Write() const;

  /// Null unless the value is a T.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
  /// Null unless this is an object with that member.
  const JsonValue* Member(std::string_view name) const;

  std::variant<std::monostate, bool, double, std::string, Array, Object> value;
};

}  // namespace wyldra
