#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// A placed trap.
struct LogTrap : BaseModel {
  int id = 0;
  std::string name;
  std::string trapType;
  std::string status;
  std::string isWin;  ///< "true" when it caught a pet.
  int userId = 0;
  int petId = 0;
  double x = 0;
  double y = 0;
  double z = 0;
  int duration = 0;  ///< Seconds from createdDate.
  int numDiamondToClaimNow = 0;

  JSON_MEMBERS(id, name, trapType, status, isWin, userId, petId, x, y, z, duration, numDiamondToClaimNow,
               createdDate, updatedDate)
};

}  // namespace wyldra
