/*
 * Declares the handlers that Api's route table points to. They share one signature so that the
 * table can hold them as plain function pointers, and they run inside the transaction that
 * Api::Run opens.
 */
#pragma once

#include "server/api/Call.h"

/// Each endpoint gives the reply's `data` or throws a Refusal. Api.cpp has their paths.
namespace wyldra::server::endpoints {

// SignIn.cpp
Json CreatedUserGuest(Call& call);
Json RegisterOnTheApp(Call& call);
Json BonusRef(Call& call);

// Profile.cpp
Json UserInfor(Call& call);
Json UpdateProfile(Call& call);
Json UpdateUserName(Call& call);
Json UserLevelUp(Call& call);
Json LoginCount(Call& call);
Json StartGame(Call& call);

// Catching.cpp
Json PetGenerate(Call& call);
Json CatchPet(Call& call);
Json UseIncense(Call& call);
Json UseRing(Call& call);

// Collection.cpp
Json GetListPetOfUser(Call& call);
Json GiveNameForPet(Call& call);
Json TranferPet(Call& call);
Json PetsLevelUp(Call& call);
Json Feeding(Call& call);
Json PlayPests(Call& call);

// Battles.cpp
Json CreateBattle(Call& call);
// Settles a battle that is still under way, so a second report of the same battle is refused.
Json SaveResultBattle(Call& call);
Json GetBattleSumary(Call& call);

// Traps.cpp
Json Trapping(Call& call);
Json GetTrapList(Call& call);
Json TrapClaimed(Call& call);

// Shop.cpp
Json GetInventory(Call& call);
Json GetShopItems(Call& call);
Json BuyItem(Call& call);
Json GetPackageCoinList(Call& call);
Json BuyCoin(Call& call);

// Attendance.cpp
Json GetAttendanceList(Call& call);
// Lists a status for each day from the start of the current calendar round up to today.
Json GetLogReward(Call& call);
Json ClaimAttendance(Call& call);

// Rewards.cpp
Json BonusAds(Call& call);
Json GetListEventToday(Call& call);
Json RetrieveGiftCode(Call& call);
Json GetAchievementUserList(Call& call);

}  // namespace wyldra::server::endpoints
