/*
 * Joins the pet requests to their payloads. Feeding, playing, transfer and level-up all answer
 * with LevelUpDto, so their aliases are one type and one routine can handle all four.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/CatchPetsDto.h"
#include "core/records/LevelUpDto.h"
#include "core/records/PetWaiting.h"
#include "core/replies/BaseReponse.h"

namespace wyldra {

// Tells how long the incense lasts, not when it ends, so an end time has to be counted from a
// moment the caller keeps.
struct IncenseUsingInfor {
  int durationForIncense = 0;  ///< Seconds.
  std::string itemType;
  std::string itemTypeChild;  ///< The kind of incense.

  JSON_MEMBERS(durationForIncense, itemType, itemTypeChild)
};

using FeedingRespone = Reply<LevelUpDto>;
using GiveNameForPetRespone = Reply<PetUsers>;
using PetCatchResponse = Reply<CatchPetsDto>;
using PetGenerateListResponse = Reply<PetWaiting>;
using PetLevelUpResponse = Reply<LevelUpDto>;
using PetStorageListResponse = Reply<std::vector<PetUsers>>;
using PetTransferRespone = Reply<LevelUpDto>;
using PlayPetResponses = Reply<LevelUpDto>;
using UseIncenseRespone = Reply<IncenseUsingInfor>;

}  // namespace wyldra
