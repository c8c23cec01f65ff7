/*
 * Checks how JSON text becomes structs that list their fields with JSON_MEMBERS, nested ones and
 * vectors included. Bad members are forgiven and fall back to their defaults, while text that is
 * not one complete object gives no result at all.
 */
#include "platform/data/Json.h"

#include <gmock/gmock.h>

namespace wyldra {
namespace {

struct Toy {
  // A default other than empty or zero shows whether a member was left alone or overwritten.
  std::string name = "ball";
  int count = 7;
  double weight = 0;
  bool isNew = false;

  JSON_MEMBERS(name, count, weight, isNew)
};

struct Box {
  Toy favourite;
  std::vector<Toy> toys;
  std::vector<int> days;

  JSON_MEMBERS(favourite, toys, days)
};

TEST(Json, ReadsMembersByExactNameInAnyOrder) {
  const auto box = json::Read<Box>(
      R"({"extra":1,"days":[3,4],"toys":[{"weight":12,"Name":"x","isNew":true},{"name":"é","count":-2}]})");
  ASSERT_TRUE(box);
  EXPECT_THAT(box->days, testing::ElementsAre(3, 4));
  // The first toy keeps "ball" because "Name" differs in case from the member.
  EXPECT_THAT(box->toys, testing::ElementsAre(testing::FieldsAre("ball", 7, 12.0, true),
                                              testing::FieldsAre("é", -2, 0.0, false)));
}

TEST(Json, MembersOfTheWrongTypeKeepTheirDefaults) {
  for (const char* text : {R"({"favourite":null,"toys":null})", R"({"favourite":[1],"toys":{"name":"x"}})",
                           R"({"favourite":{"name":5,"count":"9","weight":true,"isNew":1},"toys":"x"})",
                           R"({"favourite":{"count":4294967296,"name":null}})"}) {
    const auto box = json::Read<Box>(text);
    ASSERT_TRUE(box) << text;
    // The count 4294967296 is 2^32, too large for a 32-bit int; it must not wrap round to 0.
    EXPECT_THAT(box->favourite, testing::FieldsAre("ball", 7, 0.0, false)) << text;
    EXPECT_TRUE(box->toys.empty()) << text;
  }
}

TEST(Json, OnlyAWholeObjectIsReadable) {
  // 200,000 nested arrays would exhaust the stack of a parser that recurses without a depth limit.
  const std::string bottomless = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const char* text :
       {"", "<html></html>", "[]", "null", R"({"days":[1,)", "{} {}", bottomless.c_str()}) {
    EXPECT_FALSE(json::Read<Box>(text)) << std::string(text).substr(0, 20);
  }
}

}  // namespace
}  // namespace wyldra
