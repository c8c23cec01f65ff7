/*
 * Steps through a parsed JSON document and turns a misread into an error that names the place.
 * Open makes the root; [], Optional and List go down through Child, which lengthens the place, and
 * Number, Text and Moment read what is there. A fourth item without a price thus fails as
 * items.json/3 lacks "price".
 */
#include "server/world/WorldValue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/common/Files.h"

namespace wyldra::server {

using nlohmann::json;

WorldValue::WorldValue(std::shared_ptr<const json> value, std::string place)
    : value(std::move(value)), place(std::move(place)) {}

WorldValue WorldValue::Open(const std::filesystem::path& file) {
  const auto content = ReadFile(file);
  if (!content) throw std::runtime_error("cannot read " + file.string());
  try {
    return {std::make_shared<json>(json::parse(*content)), file.filename()};
  } catch (const json::exception& error) {
    throw std::runtime_error(file.filename().string() + " is not JSON: " + error.what());
  }
}

WorldValue WorldValue::operator[](const std::string& member) const {
  auto found = Optional(member);
  if (!found) Fail("lacks \"" + member + "\"");
  return *std::move(found);
}

// A member written as null is present, so it comes back as a value, and reading it as a number or
// text then fails.
std::optional<WorldValue> WorldValue::Optional(const std::string& member) const {
  const auto found = Object().find(member);
  if (found == value->end()) return std::nullopt;
  return Child(*found, member);
}

std::vector<std::string> WorldValue::MemberNames() const {
  std::vector<std::string> names;
  for (const auto& member : Object().items()) names.push_back(member.key());
  return names;
}

std::vector<WorldValue> WorldValue::List(std::size_t fewest) const {
  if (!value->is_array()) Fail("must be a list");
  if (value->size() < fewest) Fail("must list at least " + std::to_string(fewest));
  std::vector<WorldValue> entries;
  for (const json& entry : *value) entries.push_back(Child(entry, std::to_string(entries.size())));
  return entries;
}

int WorldValue::Number(int low, int high) const {
  // Compared as a double because get<int> would wrap: 4294967297 would become 1 and pass. The type
  // test comes first, as get<double> throws its own error on a text.
  if (!value->is_number_integer() || value->get<double>() < low || value->get<double>() > high) {
    Fail("must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value->get<int>();
}

// The lower bound binds only a written number: with low 1, a missing member gives 0 but a written
// 0 fails.
int WorldValue::NumberOrZero(const std::string& member, int low) const {
  const auto found = Optional(member);
  return found ? found->Number(low) : 0;
}

std::string WorldValue::Text() const {
  if (!value->is_string()) Fail("must be a text");
  return value->get<std::string>();
}

Time WorldValue::Moment() const {
  const auto time = ParseIsoTime(Text());
  if (!time) Fail("must be a time like 2026-03-01T12:00:00Z");
  return *time;
}

void WorldValue::Fail(const std::string& fault) const { throw std::runtime_error(place + " " + fault); }

WorldValue WorldValue::Child(const json& child, const std::string& step) const {
  // Points at the child but shares ownership of the whole document, so nothing is copied and a
  // child may outlive its parent value.
  return {std::shared_ptr<const json>(value, &child), place + "/" + step};
}

const json& WorldValue::Object() const {
  if (!value->is_object()) Fail("must be an object");
  return *value;
}

}  // namespace wyldra::server
