/*
 * Reads typed values out of a request's query and turns each fault into a Refusal that names the
 * key. The typed readers all start from Text, so presence, plain text and length are checked
 * before any parsing. Integers, reals and flags then accept the variants that clients write, while
 * OneOf wants an exact match.
 */
#include "server/api/Query.h"

#include <algorithm>
#include <cmath>

#include "server/common/Refusal.h"
#include "server/common/Text.h"

namespace wyldra::server {
namespace {

// Bounds both signs in Query::Real.
constexpr double kLargestReal = 1e6;

/// What cultures write in a real, and what it means. A blank is the "+" of an exponent, decoded.
constexpr std::pair<std::string_view, std::string_view> kRealSpellings[] = {
    {",", "."}, {"\u066b", "."}, {"\u2212", "-"}, {"\u200e", ""}, {"\u200f", ""}, {"\u061c", ""}, {" ", "+"}};

[[noreturn]] void Refuse(std::string_view key, const std::string& fault) {
  throw Refusal(std::string(key) + " " + fault);
}

/// The shop sends its ids with a leading "+", which arrives as such or as a blank.
std::int64_t ReadInteger(std::string_view key, std::string_view text, std::int64_t low, std::int64_t high) {
  // Trimming comes first, so a "+" that was decoded to a blank disappears with it: " 12" and "+12"
  // both give 12.
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto number = ParseNumber<std::int64_t>(text);
  // Parsing as 64 bits lets 3000000000 be read correctly and then refused by the default upper
  // limit, with no wrap into a valid number.
  if (!number || *number < low || *number > high) {
    Refuse(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return *number;
}

}  // namespace

// The reference points into the request, so it lives only as long as the request does.
const std::string& Query::Text(std::string_view key) const {
  const auto found = request.query.find(key);
  if (found == request.query.end()) Refuse(key, "is missing");
  CheckText(key, found->second);
  return found->second;
}

const std::string& Query::OneOf(std::string_view key, std::initializer_list<std::string_view> choices) const {
  const std::string& text = Text(key);
  if (std::ranges::find(choices, text) != choices.end()) return text;
  std::string listed;
  for (const std::string_view choice : choices) listed.append(listed.empty() ? "" : " or ").append(choice);
  Refuse(key, "must be " + listed);
}

std::int64_t Query::Integer(std::string_view key, std::int64_t low, std::int64_t high) const {
  return ReadInteger(key, Text(key), low, high);
}

std::vector<std::int64_t> Query::Integers(std::string_view key) const {
  std::vector<std::int64_t> numbers;
  for (const std::string_view piece : Split(Text(key), ',')) {
    // One bad piece refuses the whole list. Order and duplicates are kept, so callers must check
    // for repeats.
    numbers.push_back(ReadInteger(key, piece, 0, kLargestInteger));
  }
  return numbers;
}

double Query::Real(std::string_view key) const {
  std::string text = Text(key);
  for (const auto& [spelling, meaning] : kRealSpellings) {
    for (std::size_t at; (at = text.find(spelling)) != std::string::npos;) {
      text.replace(at, spelling.size(), meaning);
    }
  }
  const auto number = ParseNumber<double>(text);
  // Written as a negated "<=" so that NaN, which fails every comparison, is refused too.
  if (!number || !(std::abs(*number) <= kLargestReal)) Refuse(key, "must be a number within a million of 0");
  return *number;
}

bool Query::Flag(std::string_view key) const {
  const std::string text = AsciiUpper(Text(key));
  if (text != "TRUE" && text != "FALSE") Refuse(key, "must be True or False");
  return text == "TRUE";
}

void Query::CheckText(std::string_view what, std::string_view text) {
  if (!IsPlainText(text)) Refuse(what, "must be plain text");
  // The length is taken from the ASCII form, the one that signatures hash, not from the raw bytes.
  if (ToAscii(text).size() > kLongestText) {
    Refuse(what, "must not be longer than " + std::to_string(kLongestText) + " characters");
  }
}

}  // namespace wyldra::server
