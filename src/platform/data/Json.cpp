/*
 * Supplies the non-template ends of Json.h: NextName takes one name for each field a record
 * visits, and the ReadValue and WriteMember overloads move that field out of or into a JSON value.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <limits>

namespace wyldra::json {

namespace {

template <class T>
void ReadExactly(const JsonValue& from, T& field) {
  if (const T* value = from.As<T>()) field = *value;
}

template <class T>
void ReadNarrowed(const JsonValue& from, T& field) {
  const double* number = from.As<double>();
  // NaN fails both comparisons. The range is checked first because casting a double that does not
  // fit is undefined: 3e9 leaves an int as it was, while 3.7 gives 3.
  if (number && *number >= std::numeric_limits<T>::lowest() && *number <= std::numeric_limits<T>::max()) {
    field = static_cast<T>(*number);
  }
}

}  // namespace

std::string_view NextName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  // "a, b" returns "a" and leaves "b". After the last name the search gives npos, which min turns
  // into the full length, leaving an empty view.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

void ReadValue(const JsonValue& from, bool& field) { ReadExactly(from, field); }
void ReadValue(const JsonValue& from, int& field) { ReadNarrowed(from, field); }
void ReadValue(const JsonValue& from, float& field) { ReadNarrowed(from, field); }
void ReadValue(const JsonValue& from, double& field) { ReadExactly(from, field); }
void ReadValue(const JsonValue& from, std::string& field) { ReadExactly(from, field); }

static JsonValue& AddMember(JsonValue::Object& object, std::string_view name) {
  auto& member = object.emplace_back();
  member.first = name;
  return member.second;
}

void WriteMember(JsonValue::Object& object, std::string_view name, double number) {
  AddMember(object, name).value = number;
}

void WriteMember(JsonValue::Object& object, std::string_view name, const std::string& text) {
  AddMember(object, name).value = text;
}

}  // namespace wyldra::json
