#pragma once

#include <string>
#include <string_view>

namespace wyldra {

/// The path and query of a request, with the keys in the order in which they are added:
/// `Query("/Pets/CatchPet").Add("petWaitingId", id).Sign("checksum", id, deviceId, playerId)`.
class Query {
 public:
  /// A value as the wire has it: integers in decimal, "True" and "False", reals in the device's culture.
  struct Value {
    Value(std::string value) : text(std::move(value)) {}
    Value(const char* value) : text(value) {}
    Value(int value) : text(std::to_string(value)) {}
    Value(bool value) : text(value ? "True" : "False") {}
    Value(float value);
    Value(double value);

    std::string text;
  };

  explicit Query(std::string path = "") : path(std::move(path)) {}

  /// Adds the value as it is.
  Query& Add(std::string_view key, const Value& value);
  /// Adds a text that the player typed, percent-encoded.
  Query& AddEscaped(std::string_view key, std::string_view text);
  /// Adds, under `key`, the checksum of the values and the signing key.
  template <class... Values>
  Query& Sign(std::string_view key, const Values&... values) {
    return AddChecksum(key, ((Value(values).text + "|") + ...));
  }

  const std::string& Path() const { return path; }
  /// Empty, or from the "?" on.
  const std::string& Parameters() const { return parameters; }
  std::string Url() const;

 private:
  Query& AddChecksum(std::string_view key, const std::string& values);

  std::string path;
  std::string parameters;
};

/// The device's offset from UTC in whole hours, as the login tells it to the server, which counts the
/// player's days by it.
int TimeZoneHours();

/// The current UTC hour as the login and registration checksums hold it.
std::string ChecksumHour();

/// The signed device-id login, for guest play and for the token renewal.
Query DeviceLoginQuery();

}  // namespace wyldra
