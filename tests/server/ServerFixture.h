#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/support/Sandbox.h"

namespace wyldra::server::test {

using namespace std::chrono_literals;
using testing::HasSubstr;

class ServerFixture : public testing::Test, public Sandbox {};

/// Whether a record has at least these members with these values.
MATCHER_P(HasMembers, text, "has the members " + std::string(text)) {
  const Json wanted = Json::parse(text);
  for (const auto& [name, value] : wanted.items()) {
    if (arg.value(name, Json()) != value) {
      *result_listener << name << " is " << arg.value(name, Json());
      return false;
    }
  }
  return true;
}

/// Expects each request to be refused for the reason beside it, and the account to stay as it was.
inline void ExpectRefusals(Client& client, const std::vector<std::pair<std::string, std::string>>& cases,
                           const std::string& verb = "POST") {
  const Json before = client.Belongings();
  for (const auto& [target, reason] : cases) {
    SCOPED_TRACE(target);
    EXPECT_THAT(client.Send(verb, "/api" + target).Refusal(), HasSubstr(reason));
  }
  EXPECT_EQ(client.Belongings(), before);
}

/// Expects the wallet and the inventory to have gained exactly what a reply's bonus lists.
inline void ExpectPaid(const Json& before, Client& client, const Json& bonus) {
  const Json player = client.Player();
  for (const char* member : {"gold", "diamond", "experience"}) {
    EXPECT_EQ(player.at(member), before["player"].at(member).get<int>() + bonus.at(member).get<int>())
        << member;
  }
  std::map<std::string, int> expected;
  for (const Json& stack : before["items"]) expected[stack.at("name")] = stack.at("quality");
  for (const Json& item : bonus.at("itemList")) expected[item.at("name")] += item.at("amount").get<int>();
  for (const auto& [name, count] : expected) EXPECT_EQ(client.Count(name), count) << name;
}

}  // namespace wyldra::server::test
