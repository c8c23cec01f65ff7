/*
 * Reads and edits the player's account, pays due player levels and records visits and play
 * reports. Edits write to the players table and then answer with UserInfor, so the client gets the
 * full record back. LoginCount and StartGame check a signature over the reported values before
 * they touch the player's counters.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"
#include "server/common/Text.h"
#include "server/game/Accounts.h"

namespace wyldra::server::endpoints {
namespace {

// Bounds what a single StartGame call can add to either counter.
constexpr int kLargestReport = 1'000'000;

}  // namespace

Json UserInfor(Call& call) { return records::UserInfor(call.world, call.player); }

Json UpdateProfile(Call& call) {
  const Query& query = call.query;
  if (std::ranges::none_of(std::array{"fullName", "email", "gender", "age"},
                           [&](const char* key) { return query.Has(key); })) {
    throw Refusal("Give fullName, email, gender or age");
  }
  const Row account = call.player.Account();
  // A field that was not sent falls back to its stored value, so one UPDATE can write all four
  // columns without losing the others.
  const auto text = [&](const char* key, const char* column) {
    return query.Has(key) ? query.Text(key) : account.Text(column);
  };
  call.game.database.Run(
      "UPDATE players SET full_name = ?, email = ?, gender = ?, age = ? WHERE id = ?",
      {text("fullName", "full_name"), text("email", "email"), text("gender", "gender"),
       query.Has("age") ? query.Integer("age", 0, kOldestAge) : account.Integer("age"), call.player.id});
  return UserInfor(call);
}

Json UpdateUserName(Call& call) {
  Accounts(call.game).Rename(call.player.id, call.query.Text("userName"));
  return UserInfor(call);
}

Json UserLevelUp(Call& call) {
  const PlayerRules& rules = call.world.players;
  const Row account = call.player.Account();
  auto level = account.Integer("level");
  auto experience = account.Integer("experience");

  // Clients ask once for each visit to the hub, so one request pays every level that is due.
  Reward reward;
  // With steps of 100 and then 150, a player at level 1 with 270 experience passes both, ends at
  // level 3 with 20 left and is paid the reward twice. The top level ends the loop before its step
  // is asked for.
  for (; !rules.curve.IsTop(level) && experience >= rules.curve.StepFrom(level); ++level) {
    experience -= rules.curve.StepFrom(level);
    reward += rules.levelUp;
  }
  if (level == account.Integer("level")) throw Refusal("No new level is due");

  call.game.database.Run("UPDATE players SET level = ?, experience = ? WHERE id = ?",
                         {level, experience, call.player.id});
  call.player.Grant(reward);
  return records::LevelUp(rules.curve, level, experience, records::Bonus(call.world, "LevelUp", reward));
}

Json LoginCount(Call& call) {
  const std::string& date = call.query.Text("date");
  const std::string& deviceId = call.query.Text("deviceId");
  call.signature.Require({date, deviceId, call.player.id});
  if (deviceId != call.player.Account().Text("device_id")) throw Refusal("This account is another device's");
  if (std::ranges::count(call.signature.Date().spellings, date) == 0) throw Refusal("date must be today's");

  // A date that was already claimed leaves the counter alone, and the reply is the same total as
  // before.
  if (call.player.Claim("login", date)) call.player.Count(counter::kDaysVisited);
  return call.player.Counter(counter::kDaysVisited);
}

Json StartGame(Call& call) {
  const auto version = ParseVersion(call.query.Text("version"));
  if (!version) throw Refusal("version must look like 1.2.0");
  const auto steps = call.query.Integer("numberStep", 0, kLargestReport);
  const auto catches = call.query.Integer("numberPetCaught", 0, kLargestReport);
  call.signature.Require({steps, catches, call.player.id});

  call.player.Count(counter::kSteps, steps);
  call.player.Count(counter::kReportedCatches, catches);
  // Versions compare number by number, so 1.9 is older than 1.10, and 1.2 equals 1.2.0 because
  // ParseVersion drops trailing zeros. A configured minimum that does not parse asks nobody to
  // update.
  const auto minimum = ParseVersion(call.options.minimumVersion);
  return {{"isMushUpdate", minimum && *version < *minimum},
          {"isMaintaining", call.options.maintenance},
          {"maintainTime", call.options.maintenanceEnd}};
}

}  // namespace wyldra::server::endpoints
