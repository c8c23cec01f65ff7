/*
 * Checks the shipped string tables for gaps and repeats, and then how a LocalizedString finds its
 * text and fills its variables. The first two tests read the real asset files, so a mistake in the
 * data fails them as well as one in the code. The others select languages or set variables and
 * compare the resulting text.
 */
#include "platform/text/Localization.h"

#include <gmock/gmock.h>

#include "platform/data/JsonValue.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"
#include "platform/text/StringTables.h"

namespace wyldra {
namespace {

class LocalizationTest : public testing::Test {
 protected:
  Runtime runtime;
};

// Collects each name with its opening brace but without the closing one, so "{a} of {b}" gives
// "{a" and "{b". A set is enough, since translations may reorder or repeat variables. Where no
// closing brace follows, the name runs to the end of the text.
std::set<std::string> VariablesOf(const std::string& text) {
  std::set<std::string> names;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    names.insert(text.substr(open, text.find('}', open) - open));
  }
  return names;
}

TEST_F(LocalizationTest, EveryEntryHasAllSevenLanguagesWithTheSameVariables) {
  const StringTables tables = LoadStringTables(Device::AssetPath("strings"));
  // Without entries the loops below would pass without checking anything.
  ASSERT_FALSE(tables.empty());
  for (const auto& [table, entries] : tables) {
    // A copy, because looking up a missing language with [] inserts an empty text, which the first
    // check then reports.
    for (auto [key, texts] : entries) {
      for (const Locale& locale : Localization::AvailableLocales()) {
        SCOPED_TRACE(table + "/" + key + " in " + locale.code);
        EXPECT_NE(texts[locale.code], "");
        EXPECT_EQ(VariablesOf(texts[locale.code]), VariablesOf(texts["en"]));
      }
    }
  }
}

TEST_F(LocalizationTest, NoEntryIsWrittenTwice) {
  std::map<std::string, std::string> fileOfEntry;
  for (const auto& file : std::filesystem::directory_iterator(Device::AssetPath("strings"))) {
    const JsonValue document = JsonValue::Parse(ReadFile(file).value()).value();
    for (const auto& [table, entries] : *document.As<JsonValue::Object>()) {
      for (const auto& entry : *entries.As<JsonValue::Object>()) {
        // Emplacing leaves an existing entry alone, so on a repeat the iterator still names the
        // file that had it first.
        const auto [first, isNew] = fileOfEntry.emplace(table + "/" + entry.first, file.path().filename());
        EXPECT_TRUE(isNew) << first->first << " is in " << first->second << " and " << file.path().filename();
      }
    }
  }
}

TEST_F(LocalizationTest, AStringFollowsTheSelectedLanguage) {
  const LocalizedString rings("BattleScene", "You have received 10 rings");
  std::vector<std::string> seen;
  Localization::Changed().Add([&] { seen.push_back(rings.Value()); });
  // 6 is Korean and 0 is English. 7 and -1 lie outside the list and must neither change the
  // language nor notify, hence two entries for four calls.
  for (const int index : {6, 7, -1, 0}) Localization::Select(index);
  EXPECT_THAT(seen, testing::ElementsAre("링 10개를 받았어요", "You have received 10 rings"));
  EXPECT_THAT(Localization::MissingKeys(), testing::IsEmpty());
}

TEST_F(LocalizationTest, AMissingEntryReadsAsItsKeyAndIsRecorded) {
  EXPECT_EQ(LocalizedString("GUIMain", "Never written").Value(), "Never written");
  // Recorded as table, slash and key.
  EXPECT_THAT(Localization::MissingKeys(), testing::ElementsAre("GUIMain/Never written"));
}

TEST_F(LocalizationTest, VariablesAreFilledOnceAndNeverFromWithinAValue) {
  // There is no such entry, so the key itself serves as the template.
  LocalizedString text("Test", "{name} is {global.status}, {inner} {unknown} {");
  Localization::SetGlobalVariable("global", "status", "happy");
  // Looks like a variable but must come out as written, because filled-in values are not searched
  // again.
  text.SetVariable("name", "{global.status}");
  text.SetVariable("inner", LocalizedString("Test", "one"));
  // Redirects the nested string inside the text, so "two" replaces "one". A plain value such as
  // "name" has no nested string to find.
  text.FindNested("inner")->SetReference("Test", "two");
  // An unknown name and a lone brace stay as they are.
  EXPECT_EQ(text.Value(), "{global.status} is happy, two {unknown} {");
  EXPECT_FALSE(text.FindNested("name"));
}

}  // namespace
}  // namespace wyldra
