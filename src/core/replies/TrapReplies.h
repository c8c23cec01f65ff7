#pragma once

#include <vector>

#include "core/records/BonusDto.h"
#include "core/records/LogTrap.h"
#include "core/records/PetsBase.h"
#include "core/replies/BaseReponse.h"

namespace wyldra {

/// What a claimed trap held.
struct TrapClaimedDto {
  PetsBase pet;
  LogTrap logTrap;  ///< Its isWin tells whether a pet was caught.
  BonusDto bonus;
  int duration = 0;
  int numberCrystal = 0;

  JSON_MEMBERS(pet, logTrap, bonus, duration, numberCrystal)
};

using TrapClaimedResponse = Reply<TrapClaimedDto>;
using TrapListResponse = Reply<std::vector<LogTrap>>;
using TrappingResponse = Reply<LogTrap>;

}  // namespace wyldra
