/*
 * Defines the payloads of the account requests and, at the end, joins each to the common envelope
 * through Reply, so that callers test the code first and then read data. Login and registration
 * both yield tokens and a player record, but at different depths and with different record types.
 */
#pragma once

#include <optional>
#include <string>

#include "core/records/LevelUpDto.h"
#include "core/records/User.h"
#include "core/records/UserInforDto.h"
#include "core/replies/BaseReponse.h"

namespace wyldra {

/// The result of the device-id login.
struct CreateUserGuestResult {
  std::string role;
  std::string accessToken;
  std::string refreshToken;
  std::string expireAt;
  UserInforDto userInfor;

  JSON_MEMBERS(role, accessToken, refreshToken, expireAt, userInfor)
};

// An extra level that only the device-id login has: its token is at data.result.accessToken, that
// of a registration at data.accessToken.
struct DataCreateUserGuestResult {
  CreateUserGuestResult result;

  JSON_MEMBERS(result)
};

/// The body of a registration.
struct RegisterOnTheAppRequest {
  // The member names are also the JSON names, so their mixed capitals, with deviceId in lower
  // case, are part of the request and must be kept.
  std::string UserName;
  std::string Password;
  std::string Email;
  std::string RefCode;
  std::string deviceId;
  std::string GenderType;
  // Empty when no age was given, which a plain int could not tell from 0.
  std::optional<int> Age;

  JSON_MEMBERS(UserName, Password, Email, RefCode, deviceId, GenderType, Age)
};

/// The result of a registration.
struct RegisterOnTheApp {
  std::string role;
  std::string accessToken;
  std::string refreshToken;
  std::string expireAt;
  User userInfor;

  JSON_MEMBERS(role, accessToken, refreshToken, expireAt, userInfor)
};

/// The answer to the start-game report.
struct StartGame {
  bool isMushUpdate = false;  ///< The game must be updated.
  bool isMaintaining = false;
  std::string maintainTime;  ///< When the maintenance ends.

  JSON_MEMBERS(isMushUpdate, isMaintaining, maintainTime)
};

struct StausToturial {
  int toturialCatchPet = 0;
  int toturialPlayWithPet = 0;
  int toturialBattle = 0;

  JSON_MEMBERS(toturialCatchPet, toturialPlayWithPet, toturialBattle)
};

using AuthenticateCreatedUserGuest = Reply<DataCreateUserGuestResult>;
using BonusRefReponse = Reply<BonusDto>;
using RegisterOnTheAppResponse = Reply<RegisterOnTheApp>;
using StartGameRespone = Reply<StartGame>;
using UserInforReponse = Reply<UserInforDto>;
using UserLevelUpResponse = Reply<LevelUpDto>;

}  // namespace wyldra
