/*
 * Checks a request's checksum by computing the MD5 for each way the client may have spelled the
 * signed values and accepting any match. Hour and Date supply the spellings of the current time,
 * and Require combines them with the other values in the order given.
 */
#include "server/api/Signature.h"

#include "server/common/Refusal.h"
#include "server/common/Secrets.h"
#include "server/common/Text.h"

namespace wyldra::server {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::hours kClockErrors[] = {0h, -1h, 1h};

/// What cultures put between day, month and year. "?" is any character outside ASCII, such as a direction
/// mark, since those are signed as "?".
constexpr std::string_view kDateSeparators[] = {"/", ".", "-",  ". ", "?/", "/?",
                                                " ", "?", ".?", "? ", "/ ", ""};

}  // namespace

void Signature::Require(std::initializer_list<Value> values) const {
  const std::string checksum = AsciiUpper(query.Text(query.Has("checkSum") ? "checkSum" : "checksum"));
  // Grows into every combination of spellings. Values multiply: Hour alone has 12 separators times
  // 3 clock errors, so 36 texts.
  std::vector<std::string> texts{""};
  for (const Value& value : values) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (const std::string& spelling : value.spellings) longer.push_back(text + spelling + "|");
    }
    texts = std::move(longer);
  }
  for (std::string& text : texts) {
    // Each text already ends in "|", so values 7, "Won" and 3 are hashed as "7|Won|3|" and then
    // the key.
    if (SameSecret(checksum, Md5(ToAscii(text.append(key))))) return;
  }
  throw Refusal("Wrong checksum");
}

Signature::Value Signature::Hour() const {
  std::vector<std::string> spellings;
  for (const std::string_view separator : kDateSeparators) {
    const std::string pattern =
        std::string("%d").append(separator).append("%m").append(separator).append("%Y %H");
    for (const auto error : kClockErrors) spellings.push_back(FormatTime(now + error, pattern.c_str()));
  }
  return Value(std::move(spellings));
}

Signature::Value Signature::Date() const {
  std::vector<std::string> spellings;
  // The shift matters only near midnight, when it changes the date.
  for (const auto error : kClockErrors) spellings.push_back(FormatTime(now + error, "%Y%m%d"));
  return Value(std::move(spellings));
}

}  // namespace wyldra::server
