/*
 * Checks how numbers and dates are written and read under the selected culture, and how text
 * beyond ASCII is lowered, cut and decoded. A test switches culture by assigning to the setting
 * that the fixture refers to, and the calls to Culture that follow obey it.
 */
#include "platform/text/Culture.h"

#include <gtest/gtest.h>

#include "platform/data/Settings.h"
#include "platform/scene/Runtime.h"
#include "platform/text/Utf8.h"

namespace wyldra {
namespace {

using namespace std::chrono_literals;

// 17:20:30 UTC; the dates read below are measured against it.
const DateTime kMoment = std::chrono::sys_days(2024y / 3 / 1) + 17h + 20min + 30s;

class CultureTest : public testing::Test {
 protected:
  Runtime runtime;
  // Declared after the runtime, so that the runtime exists by the time the reference is taken.
  std::string& culture = Settings::Current().culture;
};

TEST_F(CultureTest, WritesAsTheCultureDoesAndReadsItBack) {
  const struct {
    const char *tag, *real, *grouped, *hour;
  } cases[] = {
      {"en-US", "-12.5", "1,234,569", "01/03/2024 17"},
      {"de-DE", "-12,5", "1.234.569", "01.03.2024 17"},
      {"fr-FR", "-12,5", "1\u00a0234\u00a0569", "01/03/2024 17"},
      {"nl-NL", "-12,5", "1.234.569", "01-03-2024 17"},
      {"ko-KR", "-12.5", "1,234,569", "01.03.2024 17"},
      {"ar-EG", "-12.5", "1,234,569", "01/03/2024 17"},
  };
  for (const auto& expected : cases) {
    // Assigns and traces in one go: the assignment switches the culture and yields the tag to
    // print on failure.
    SCOPED_TRACE(culture = expected.tag);
    EXPECT_EQ(Culture::Real(-12.5), expected.real);
    EXPECT_EQ(Culture::ParseReal(expected.real), -12.5);
    // The half rounds away from zero, to 1234569; rounding to even would give 1234568.
    EXPECT_EQ(Culture::Grouped(1234568.5), expected.grouped);
    // The slashes in the pattern stand for the culture's own separator, so German writes dots here
    // and Dutch writes dashes.
    EXPECT_EQ(Culture::Date(kMoment, "dd/MM/yyyy HH"), expected.hour);
    EXPECT_EQ(Culture::ParseDate(Culture::Date(kMoment)), kMoment);
  }
}

TEST_F(CultureTest, RealsShowNoRoundingNoise) {
  EXPECT_EQ(Culture::Real(0.1 + 0.2), "0.3");
  // Seven significant digits are shown for this fraction, whereas the eight-digit whole number
  // below is written out in full.
  EXPECT_EQ(Culture::Real(0.1f / 0.9f * 100), "11.11111");
  EXPECT_EQ(Culture::Real(20000000.0), "20000000");
  EXPECT_EQ(Culture::Real(-0.0), "0");
}

TEST_F(CultureTest, ReadsDatesWithAndWithoutAZone) {
  // All five name the same moment. A time without a zone counts as UTC, 22:50:30 less 5:30 and
  // 14:20:30 plus 3 both give 17:20:30, and the last form puts the month first.
  for (const char* text : {"2024-03-01T17:20:30", "2024-03-01T17:20:30Z", "2024-03-01T22:50:30+05:30",
                           "2024-03-01 14:20:30-03", "3/1/2024 5:20:30 PM"}) {
    EXPECT_EQ(Culture::ParseDate(text), kMoment) << text;
  }
  EXPECT_EQ(Culture::ParseDate("2024-03-01T17:20:30.2500000Z"), kMoment + 250ms);
  EXPECT_LT(Culture::ParseDate("0001-01-01T00:00:00").value(), kMoment);
  EXPECT_GT(Culture::ParseDate("9999-12-31").value(), kMoment);
  // Trailing digits, days that do not exist, hour 24 and month 13 are refused, not carried over.
  for (const char* text : {"", "soon", "2024-02-30", "2024-03-257", "2024-03-01T24:00:00", "13/13/2024"}) {
    EXPECT_FALSE(Culture::ParseDate(text)) << text;
  }
}

TEST_F(CultureTest, ReadsWholeIntegersOnly) {
  EXPECT_EQ(Culture::ParseInt(" +12 "), 12);
  EXPECT_EQ(Culture::ParseInt("-3"), -3);
  // The last one is one more than a 32-bit int can hold.
  for (const char* text : {"", " ", "12.5", "1x", "+-1", "2147483648"})
    EXPECT_FALSE(Culture::ParseInt(text)) << text;
}

TEST_F(CultureTest, HandlesLettersBeyondAscii) {
  EXPECT_EQ(Culture::ToLower("ÉCLAIR Ü"), "éclair ü");
  // Counts characters, not bytes: the two kept here take seven bytes.
  EXPECT_EQ(utf8::Prefix("별🦊x", 2), "별🦊");
  EXPECT_EQ(utf8::Decode("a\xff"), U"a\ufffd");
}

}  // namespace
}  // namespace wyldra
