/*
 * Carries an event as JSON, with its type, action and bonus kept as plain texts.
 */
#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// An event of the day.
struct Events : BaseModel {
  int id = 0;
  std::string name;
  std::string description;
  std::string eventType;
  std::string eventActionType;
  std::string typeBonus;
  std::string imageStart;
  std::string imageEnd;
  std::string url;
  double status = 0;
  // The show, start and end dates stay unparsed texts; BaseModel's getters do not cover them.
  std::string startDateShow;
  std::string startDate;
  std::string endDate;

  JSON_MEMBERS(id, name, description, eventType, eventActionType, typeBonus, imageStart, imageEnd, url,
               status, startDateShow, startDate, endDate, createdDate, updatedDate)
};

}  // namespace wyldra
