/*
 * Runs a battle from its start to its reward. CreateBattle checks the team, rolls opponents to
 * match it and stores a row with the team but not the opponents. The client plays the battle and
 * reports the outcome to SaveResultBattle, which closes the row, grants the reward and trains the
 * stored team. The row's status ties the steps together: only a battle in "Playing" can be
 * settled, and the summary counts only those that have left it.
 */
#include "server/api/Endpoints.h"
#include "server/api/Records.h"
#include "server/common/Refusal.h"

namespace wyldra::server::endpoints {
namespace {

constexpr std::size_t kTeamSize = 3;
constexpr int kHardestComputerMode = 2;
constexpr std::string_view kPowerBattle = "PowerBattle";
constexpr std::string_view kSpeedBattle = "SpeedBattle";
constexpr std::string_view kWon = "Won";

std::vector<Pet> ReadTeam(const Call& call) {
  std::vector<Pet> team;
  for (const Id id : call.query.Integers("petUserIdList")) {
    // Without this check one strong pet could fill all three places.
    if (FindBy(team, &Pet::id, id)) throw Refusal("A pet can be in the team only once");
    team.push_back(call.player.pets.Owned(id));
  }
  if (team.size() != kTeamSize) throw Refusal("A team needs three pets");
  return team;
}

/// For each pet of the team, one of its level and rarity whose figures are a percentage of its own.
std::vector<Pet> RollOpponents(const World& world, const std::vector<Pet>& team, std::int64_t percent,
                               Dice& dice) {
  // Works in whole numbers and rounds down: 50 at 120 percent gives 60, while 3 at 20 percent
  // gives 0 and is raised to 1. The upper end is the limit for pet figures.
  const auto scaled = [&](std::int64_t figure) {
    return std::clamp<std::int64_t>(figure * percent / 100, 1, world.pets.statLimit);
  };
  std::vector<Pet> opponents;
  for (const Pet& counterpart : team) {
    // Species and element are drawn at random; only the rarity follows the counterpart.
    const PetKind kind{.species = dice.PickByFrequency(world.species).name,
                       .rarity = world.RarityOf(counterpart.kind).name,
                       .element = dice.Pick(world.elements)};
    Pet pet = Pet::Roll(world, kind, dice);
    // Opponents are not stored; their ids only tell them apart, from each other and from owned pets.
    pet.id = Query::kLargestInteger - kTeamSize + opponents.size();
    // The roll supplies the remaining figures, and these lines then replace those that must match
    // the counterpart.
    pet.level = counterpart.level;
    pet.power = scaled(counterpart.power);
    pet.speed = scaled(counterpart.speed);
    pet.health = kFullHealth;
    pet.createdAt = counterpart.createdAt;
    opponents.push_back(std::move(pet));
  }
  return opponents;
}

// Gives "5, 6, 7". CreateBattle adds brackets to store it as a JSON array, which Train's query
// unpacks with json_each.
std::string IdList(const std::vector<Pet>& pets) {
  std::string list;
  for (const Pet& pet : pets) list += (list.empty() ? "" : ", ") + std::to_string(pet.id);
  return list;
}

// Takes the team from the stored battle and not from the request, so the pets that started it get
// the experience. Each of them receives the full amount, not a share.
void Train(Call& call, Id battleId, int experience) {
  for (const Row& member : call.game.database.All(
           "SELECT member.value AS id FROM battles, json_each(team) AS member WHERE battles.id = ?",
           {battleId})) {
    // A pet may have been transferred since the battle began.
    if (auto pet = call.player.pets.FindOwned(member.Integer("id"))) {
      pet->Apply({.experience = experience}, call.world.pets);
      call.player.pets.Save(*pet);
    }
  }
}

}  // namespace

Json CreateBattle(Call& call) {
  const BattleRules& rules = call.world.battles;
  const std::vector<Pet> team = ReadTeam(call);
  const std::string& type = call.query.OneOf("battleType", {kPowerBattle, kSpeedBattle});
  // Difficulties count from 1 for the client and in the database, so each access to the rules
  // subtracts 1.
  const auto difficulty = call.query.Integer("levelOfDifficult", 1, std::ssize(rules.difficulties));
  // The streak is the client's own count. The cap bounds how far it can strengthen the opponents.
  const auto streak = std::min<std::int64_t>(call.query.Integer("continuousWinBattle"), rules.streakLimit);

  Dice dice = call.player.DiceFor("battle");
  // The streak adds percentage points: 90 for the difficulty and 3 wins at 5 each make 105.
  const auto percent = rules.difficulties[difficulty - 1].statPercent + streak * rules.streakPercent;
  const std::vector<Pet> opponents = RollOpponents(call.world, team, percent, dice);
  const std::string& rival = dice.Pick(rules.rivals);
  // The insert sets no status, so the returned one is the column's default.
  const auto battle = call.game.database.First(
      "INSERT INTO battles (player_id, type, difficulty, team) VALUES (?, ?, ?, ?) RETURNING id, status",
      {call.player.id, type, difficulty, "[" + IdList(team) + "]"});

  return {{"petUserList", records::PetList(call.world, team)},
          {"petCompetitorList", records::PetList(call.world, opponents)},
          {"competitor",
           {{"userName", rival}, {"fullName", rival}, {"level", call.player.Account().Integer("level")}}},
          {"battleInfor",
           {{"id", battle->Integer("id")},
            {"userId", call.player.id},
            {"status", battle->Text("status")},
            {"battleType", type},
            {"idPetUserList", IdList(team)},
            {"idPetCompetitorList", IdList(opponents)},
            {"sumHealthPetUser", kTeamSize * kFullHealth},
            {"sumHealthPetCompetitor", kTeamSize * kFullHealth}}}};
}

Json SaveResultBattle(Call& call) {
  const Id id = call.query.Integer("battleId");
  const std::string& status = call.query.OneOf("battleStatus", {kWon, "Lost"});
  const bool quit = call.query.Flag("isOutGame");
  // These are not signed, so they must be well-formed but decide nothing.
  call.query.Integer("modeBattle", 0, kHardestComputerMode);
  call.query.Real("sumHealthPetUser");
  call.query.Real("sumHealthPetCompetitor");
  // Comes before the first write. The player's id is among the signed values, so a checksum made
  // for another player does not fit.
  call.signature.Require({id, status, call.player.id});
  if (quit && status == kWon) throw Refusal("A battle that was left cannot be won");

  // Checks and closes the battle in one statement. It matches only the caller's own battle while
  // it is "Playing", so repeating the request finds no row and brings no second reward.
  const auto battle = call.game.database.First(
      "UPDATE battles SET status = ? WHERE id = ? AND player_id = ? AND status = 'Playing' RETURNING "
      "difficulty",
      {status, id, call.player.id});
  if (!battle) throw Refusal("No such battle is under way");

  // Stays at its defaults when the player left the battle; a loss that was played out earns the
  // consolation reward.
  Reward reward;
  if (status == kWon) {
    // The difficulty comes from the stored row, since the request does not name it again.
    reward = call.world.battles.difficulties.at(battle->Integer("difficulty") - 1).won;
    call.player.Count(counter::kBattlesWon);
  } else if (!quit) {
    reward = call.world.battles.lost;
  }
  call.player.Grant(reward);
  // The pets' share of the reward is applied here, to this battle's team.
  Train(call, id, static_cast<int>(reward.petExperience));
  Json result = records::Bonus(call.world, status, reward);
  result["id"] = id;
  return result;
}

Json GetBattleSumary(Call& call) {
  Json summary{{"id", call.player.id}, {"userId", call.player.id}};
  for (const std::string_view type : {kPowerBattle, kSpeedBattle}) {
    // Each comparison yields 1 or 0, so the sums are counts. An aggregate without GROUP BY gives
    // exactly one row, even for a player without battles.
    const auto totals = call.game.database.First(
        "SELECT sum(status != 'Playing') AS fought, sum(status = ?) AS won FROM battles "
        "WHERE player_id = ? AND type = ?",
        {kWon, call.player.id, type});
    // Yields members such as "totalPowerBattle" and "totalPowerBattleWin", so renaming a battle
    // type would also rename them.
    const std::string member = "total" + std::string(type);
    summary[member] = totals->Integer("fought");
    summary[member + "Win"] = totals->Integer("won");
  }
  return summary;
}

}  // namespace wyldra::server::endpoints
