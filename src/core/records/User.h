/*
 * Holds the account as the registration reply returns it, under userInfor. The device-id login
 * returns a UserInforDto under the same name, so the two replies need separate handling.
 */
#pragma once

#include <string>

#include "core/records/BaseModel.h"

namespace wyldra {

/// The account that a registration made.
struct User : BaseModel {
  int id = 0;
  std::string ownerId;
  std::string email;
  double gold = 0;
  double diamond = 0;
  std::string avatar;
  std::string genderType;
  std::string fullName;
  std::string country;
  std::string city;
  std::string address;
  std::string phoneNumber;
  std::string zipCode;
  std::string password;
  // Text here but an int in UserInforDto, so it has to be converted when moving between the two.
  std::string age;
  std::string deviceId;
  std::string accountType;
  std::string userName;
  std::string refCode;
  std::string refLink;
  std::string parentCode;
  int parentId = 0;
  int codeOTP = 0;
  std::string createTimeOTP;
  int level = 0;
  int experience = 0;
  // A flag here, while the status of pets, traps and battles is text.
  bool status = false;
  int totalStep = 0;
  int totalPetCaught = 0;

  JSON_MEMBERS(id, ownerId, email, gold, diamond, avatar, genderType, fullName, country, city, address,
               phoneNumber, zipCode, password, age, deviceId, accountType, userName, refCode, refLink,
               parentCode, parentId, codeOTP, createTimeOTP, level, experience, status, totalStep,
               totalPetCaught, createdDate, updatedDate)
};

}  // namespace wyldra
