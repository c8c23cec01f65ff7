#pragma once

#include "core/records/BonusDto.h"
#include "core/records/PetUsers.h"

namespace wyldra {

/// A caught pet and its reward.
struct CatchPetsDto {
  PetUsers petUsers;
  BonusDto bonus;

  JSON_MEMBERS(petUsers, bonus)
};

}  // namespace wyldra
