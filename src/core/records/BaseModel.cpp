/*
 * Parses the stored date texts anew on each call.
 */
#include "core/records/BaseModel.h"

#include "platform/text/Culture.h"

namespace wyldra {

std::optional<DateTime> BaseModel::GetCreatedDate() {
  // Changes the record itself: "10:00:00Z" stays "10:00:00" afterwards, which is why this getter
  // is not const.
  std::erase(createdDate, 'Z');
  return Culture::ParseDate(createdDate);
}

std::optional<DateTime> BaseModel::GetUpdatedDate() const { return Culture::ParseDate(updatedDate); }

}  // namespace wyldra
