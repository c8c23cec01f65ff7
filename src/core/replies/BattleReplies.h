/*
 * Defines what the server sends to open a battle and to reward it. CreateBattleReponse brings both
 * teams in full with the opponent and a BattleInfor; the id in that record is what links the later
 * result, answered by SaveBattleResultResponse, to this battle.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/Items.h"
#include "core/records/PetUsers.h"
#include "core/records/UserInforDto.h"
#include "core/replies/BaseReponse.h"

namespace wyldra {

struct BattleInfor {
  int id = 0;  ///< Sent back with the result.
  int userId = 0;
  int competitorId = 0;
  std::string status;
  std::string battleType;
  // The ids of a team in one string; the pets themselves come as vectors beside this record, in
  // CreateBattleReponseDto.
  std::string idPetUserList;
  std::string idPetCompetitorList;
  // A whole number, although the health of each PetUsers is a double, so a sum made from the pets
  // may differ by a fraction.
  int sumHealthPetUser = 0;
  int sumHealthPetCompetitor = 0;

  JSON_MEMBERS(id, userId, competitorId, status, battleType, idPetUserList, idPetCompetitorList,
               sumHealthPetUser, sumHealthPetCompetitor)
};

/// The two teams, the opponent and the battle.
struct CreateBattleReponseDto {
  std::vector<PetUsers> petUserList;
  std::vector<PetUsers> petCompetitorList;
  UserInforDto competitor;
  BattleInfor battleInfor;

  JSON_MEMBERS(petUserList, petCompetitorList, competitor, battleInfor)
};

/// The reward of a battle.
struct SaveResultBattleDto {
  int id = 0;
  std::string name;
  int experience = 0;
  // Kept apart from experience, so that the pets can gain a different amount than the one beside
  // it.
  int experienceForPet = 0;
  int diamond = 0;
  int gold = 0;
  std::vector<Items> itemList;

  JSON_MEMBERS(id, name, experience, experienceForPet, diamond, gold, itemList)
};

/// Battles fought and won, by type.
struct BattleSummary {
  int id = 0;
  int userId = 0;
  int totalSpeedBattle = 0;
  int totalSpeedBattleWin = 0;
  int totalPowerBattle = 0;
  int totalPowerBattleWin = 0;

  JSON_MEMBERS(id, userId, totalSpeedBattle, totalSpeedBattleWin, totalPowerBattle, totalPowerBattleWin)
};

// PetCompetitorList is an alias of this type, not a type of its own, so overloads or templates
// cannot tell the two sides apart.
struct PetUserList {
  std::vector<PetUsers> pets;

  JSON_MEMBERS(pets)
};

using PetCompetitorList = PetUserList;

using BattleSummaryResponse = Reply<BattleSummary>;
using CreateBattleReponse = Reply<CreateBattleReponseDto>;
using SaveBattleResultResponse = Reply<SaveResultBattleDto>;

}  // namespace wyldra
