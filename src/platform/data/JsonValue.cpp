/*
 * Turns JSON text into a JsonValue tree and back, with nlohmann/json parsing and printing. Parse
 * has the library build its own tree, which Convert copies node by node; Write sends the tree
 * through Exporter and prints the result. Numbers are doubles in between, so Exporter turns whole
 * ones back into integers.
 */
#include "platform/data/JsonValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace wyldra {

namespace {

constexpr int kMaxDepth = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

// A null matches no branch and leaves the target at monostate. The root is at depth 0, so a value
// at depth 65 fails the whole conversion.
bool Convert(const nlohmann::json& from, JsonValue& to, int depth) {
  if (depth > kMaxDepth) return false;
  if (from.is_boolean()) to.value = from.get<bool>();
  if (from.is_number()) to.value = from.get<double>();
  if (from.is_string()) to.value = from.get<std::string>();
  if (from.is_array()) {
    auto& elements = to.value.emplace<JsonValue::Array>();
    for (const auto& element : from) {
      if (!Convert(element, elements.emplace_back(), depth + 1)) return false;
    }
  }
  if (from.is_object()) {
    auto& members = to.value.emplace<JsonValue::Object>();
    for (const auto& [name, member] : from.items()) {
      if (!Convert(member, members.emplace_back(name, JsonValue()).second, depth + 1)) return false;
    }
  }
  return true;
}

struct Exporter {
  using Json = nlohmann::ordered_json;

  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(bool flag) const { return flag; }
  Json operator()(const std::string& text) const { return text; }
  Json operator()(double number) const {
    // 3.0 is written as 3, and 2.5 stays a real. The bound also keeps the cast within int64_t;
    // infinity fails it, NaN fails the first test, and the library prints both as null.
    const bool whole = number == std::trunc(number) && std::abs(number) <= kLargestExactInteger;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }
  Json operator()(const JsonValue::Array& elements) const {
    Json array = Json::array();
    for (const JsonValue& element : elements) array.push_back(std::visit(*this, element.value));
    return array;
  }
  Json operator()(const JsonValue::Object& members) const {
    Json object = Json::object();
    // A repeated name keeps its first place but takes the last value.
    for (const auto& [name, member] : members) object[name] = std::visit(*this, member.value);
    return object;
  }
};

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
  const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  JsonValue document;
  if (parsed.is_discarded() || !Convert(parsed, document, 0)) return std::nullopt;
  return document;
}

std::string JsonValue::Write() const {
  // Bytes that are not valid UTF-8 become the replacement character; the default handler would
  // throw.
  return std::visit(Exporter(), value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const JsonValue* JsonValue::Member(std::string_view name) const {
  if (const Object* members = As<Object>()) {
    for (const auto& member : *members) {
      if (member.first == name) return &member.second;
    }
  }
  return nullptr;
}

}  // namespace wyldra
