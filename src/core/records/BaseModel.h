#pragma once

#include <optional>
#include <string>

#include "platform/data/JsonMembers.h"
#include "platform/text/DateTime.h"

namespace wyldra {

/// The base of the server's model records.
struct BaseModel {
  /// Drops the "Z" from createdDate and reads it. Nothing when it is no date.
  std::optional<DateTime> GetCreatedDate();
  /// Nothing when the record was never updated.
  std::optional<DateTime> GetUpdatedDate() const;

  std::string createdDate;
  std::string updatedDate;
};

}  // namespace wyldra
