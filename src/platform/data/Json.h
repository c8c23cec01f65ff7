#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/JsonMembers.h"
#include "platform/data/JsonValue.h"

/// Reads and writes records that list their fields with JSON_MEMBERS. Names match exactly; a member that is
/// absent, null, out of range or of the wrong type leaves its field at the default.
namespace wyldra::json {

template <class T>
concept Record = requires(T record) {
  record.VisitMembers([](auto&&...) {});
};

/// Takes the first name off "a, b, c".
std::string_view NextName(std::string_view& names);

void ReadValue(const JsonValue& from, bool& field);
void ReadValue(const JsonValue& from, int& field);
void ReadValue(const JsonValue& from, float& field);
void ReadValue(const JsonValue& from, double& field);
void ReadValue(const JsonValue& from, std::string& field);
template <Record T>
void ReadValue(const JsonValue& from, T& record);

template <class T>
void ReadValue(const JsonValue& from, std::vector<T>& list) {
  if (const auto* elements = from.As<JsonValue::Array>()) {
    list.clear();
    for (const JsonValue& element : *elements) ReadValue(element, list.emplace_back());
  }
}

template <Record T>
void ReadValue(const JsonValue& from, T& record) {
  record.VisitMembers([&from](std::string_view names, auto&... fields) {
    const auto read = [&](auto& field) {
      if (const JsonValue* member = from.Member(NextName(names))) ReadValue(*member, field);
    };
    (read(fields), ...);
  });
}

/// Nothing unless the text is a JSON object.
template <Record T>
std::optional<T> Read(std::string_view text) {
  const std::optional<JsonValue> document = JsonValue::Parse(text);
  if (!document || !document->As<JsonValue::Object>()) return std::nullopt;
  T record;
  ReadValue(*document, record);
  return record;
}

void WriteMember(JsonValue::Object& object, std::string_view name, double number);
void WriteMember(JsonValue::Object& object, std::string_view name, const std::string& text);

template <class T>
void WriteMember(JsonValue::Object& object, std::string_view name, const std::optional<T>& field) {
  if (field) WriteMember(object, name, *field);
}

/// Writes a flat record of texts and numbers; an empty optional is left out.
template <Record T>
std::string Write(const T& record) {
  JsonValue document;
  auto& object = document.value.emplace<JsonValue::Object>();
  record.VisitMembers([&object](std::string_view names, const auto&... fields) {
    (WriteMember(object, NextName(names), fields), ...);
  });
  return document.Write();
}

/// A field as JSON, whole: records and lists nested in it too, and truth values as such, so that reading the
/// text back gives the field again.
template <class T>
JsonValue WholeValue(const T& field) {
  JsonValue value;
  if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    value.value = field;
  } else if constexpr (std::is_arithmetic_v<T>) {
    value.value = static_cast<double>(field);
  } else if constexpr (Record<T>) {
    auto& object = value.value.template emplace<JsonValue::Object>();
    field.VisitMembers([&object](std::string_view names, const auto&... fields) {
      (object.emplace_back(std::string(NextName(names)), WholeValue(fields)), ...);
    });
  } else {
    auto& elements = value.value.template emplace<JsonValue::Array>();
    for (const auto& element : field) elements.push_back(WholeValue(element));
  }
  return value;
}

}  // namespace wyldra::json
